#pragma once
// Checks a conversation file the way its writer needs it: which encoding it
// is read in, how many records come out, and every spot where the file will
// not be read as its writer meant, with its line number.

#include "dialogue/conversation_file.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace mirel {

struct CsvProblem {
    int line;   // 1-based; 0 for the file as a whole
    QString message;
};

struct CsvReport {
    TextEncoding encoding = TextEncoding::Ascii;
    int records = 0;                    // records the programs read (at most the limit)
    std::vector<CsvProblem> problems;   // in line order
};

CsvReport checkConversationBytes(const QByteArray& bytes, int limit = 101);

}   // namespace mirel

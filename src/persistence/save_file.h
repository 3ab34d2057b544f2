#pragma once
// The save file: nine numbers as text. Writing never leaves a half-written
// file behind; reading accepts spaces, commas or line ends between the
// numbers and rejects anything else without touching the game.

#include "core/game_state.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

namespace mirel {

// The nine values in file order.
struct SaveRecord {
    int16 mood = 0;
    int16 hvalue = 0;
    int16 affection = 0;
    int16 power = 0;
    int16 hiddenparam = 0;
    byte outdoor = 0;
    byte wardrobesets = 0;
    byte kiseplus = 0;
    byte kiseplus2 = 0;
    friend bool operator==(const SaveRecord&, const SaveRecord&) = default;
};

enum class SaveReadError { None, Missing, Unreadable, TooFewFields, NotANumber, OutOfRange };

struct SaveReadResult {
    std::optional<SaveRecord> record;
    SaveReadError error = SaveReadError::None;   // with `generation` above 0: why the save itself was refused
    int generation = 0;                          // 0: the save itself; n: its earlier generation n
};

// The earlier saves kept beside the save file, newest first: "mirel.dat.1"
// (the save before the latest) to "mirel.dat.3".
inline constexpr int kSaveGenerations = 3;
QString saveGenerationPath(const QString& path, int generation);

// One line: each value in the print form of a number (a space or "-", the
// digits, one space), then CR LF.
QByteArray formatSaveRecord(const SaveRecord& record);
// Nine decimal integers separated by spaces, tabs, line ends or single
// commas; anything after the ninth is ignored. A value outside the range of
// its variable makes the whole record unreadable.
SaveReadResult parseSaveRecord(QByteArrayView bytes);

// Where the save file lives: the program directory when files can be
// created there, else the user's data folder. Reading looks where writing
// goes first, then in the other place; it asks the system whether the
// program directory may be written and writes nothing itself.
class SaveFileLocation {
public:
    SaveFileLocation(QString programDir, QString userDataDir, QString fileName);
    QString writePath() const;
    QStringList readPaths() const;

private:
    QString inProgramDir() const;
    QString inUserDir() const;

    QString programDir_;
    QString userDataDir_;
    QString fileName_;
};

struct SaveWriteResult {
    bool ok = false;
    QString error;
};

// Writes a new file beside the old one and renames it over the old one only
// once it is complete and on disk; on any failure the old file stays as it
// was. `beforeRename` runs between the two (a seam for fault injection):
// returning false abandons the new file. Just before the rename the old
// file, when it reads as a save, becomes generation 1 (itself written,
// flushed and renamed into place) and the older generations move one up;
// the oldest beyond three is dropped.
SaveWriteResult writeSaveFile(const QString& path, const QByteArray& bytes,
                              const std::function<bool()>& beforeRename = {});
// Reads the first of `paths` that exists. When that file is there but
// cannot be read as a save, its generations beside it are tried newest
// first and the first that reads is returned; nothing is deleted.
SaveReadResult readSaveFile(const QStringList& paths);

}   // namespace mirel

// Art description files: a small line format shared by poses, faces and
// pictures.
//
//   # comment
//   picture ho001          <- a block: type and name on an unindented line
//     pose stand           <- entries: indented "key args..." lines
//     layer torso uniform/sailor_top
//
// A block may name another block of the same type with "base <name>": the
// base's entries come first, the block's own entries after them. An entry
// "drop <key> [args...]" removes the entries before it whose key is <key>
// and whose arguments begin with args (a pose picture that sits down drops
// the standing skirt it inherited: "drop layer under").
#pragma once

#include <QColor>
#include <QHash>
#include <QString>
#include <QStringList>
#include <vector>

namespace art {

struct Entry {
    QString key;
    QStringList args;
    int line = 0;
};

struct Block {
    QString type;
    QString name;
    std::vector<Entry> entries;

    // Last entry with this key, or nullptr.
    const Entry* last(const QString& key) const;
    // All entries with this key, in order.
    std::vector<const Entry*> all(const QString& key) const;
    QString value(const QString& key, const QString& fallback = {}) const;
};

// Reads every block of a file; throws std::runtime_error on a syntax error.
std::vector<Block> readBlocks(const QString& path);

// Resolves "base" entries (recursively) within one list of blocks.
std::vector<Block> resolveBases(const std::vector<Block>& blocks);

}   // namespace art

/*
 * Parses the indented block format into Blocks of Entries, then resolves inheritance between them.
 * readBlocks strips comments, opens a new Block on each unindented line and appends every indented
 * line as an Entry to the most recent Block, keeping its line number. resolveBases runs on that
 * whole list: it replaces each "base" entry with the named block's resolved entries, and each
 * "drop" removes matching entries gathered before it. The Block lookups work on both raw and
 * resolved blocks.
 */
#include "artdata.h"

#include <QFile>
#include <QRegularExpression>
#include <QTextStream>
#include <functional>
#include <stdexcept>

namespace art {

const Entry* Block::last(const QString& key) const
{
    // Scanning backwards lets a later entry, such as a block's own, override an inherited one.
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (it->key == key)
            return &*it;
    return nullptr;
}

std::vector<const Entry*> Block::all(const QString& key) const
{
    // The pointers refer into entries and stop being valid if that vector changes.
    std::vector<const Entry*> out;
    for (const auto& e : entries)
        if (e.key == key)
            out.push_back(&e);
    return out;
}

QString Block::value(const QString& key, const QString& fallback) const
{
    const Entry* e = last(key);
    // Arguments are joined by single spaces, so "pose sit left" gives "sit left"; an entry without
    // arguments falls back like a missing key.
    return e && !e->args.isEmpty() ? e->args.join(' ') : fallback;
}

std::vector<Block> readBlocks(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        throw std::runtime_error("cannot read " + path.toStdString());
    QTextStream in(&f);
    std::vector<Block> blocks;
    static const QRegularExpression ws("\\s+");
    int lineNo = 0;
    while (!in.atEnd()) {
        QString raw = in.readLine();
        ++lineNo;
        // A comment is "#" followed by a space or ending the line ("#fff" is a colour).
        static const QRegularExpression comment("(^|\\s)#(\\s|$)");
        const auto m = comment.match(raw);
        if (m.hasMatch())
            raw.truncate(m.capturedStart());
        if (raw.trimmed().isEmpty())
            continue;
        // Indentation is tested on the untrimmed line, so a tab also counts.
        const bool indented = raw.at(0).isSpace();
        QStringList words = raw.trimmed().split(ws, Qt::SkipEmptyParts);
        if (!indented) {
            if (words.size() < 2)
                throw std::runtime_error(path.toStdString() + ":" + std::to_string(lineNo) +
                                         ": block needs a type and a name");
            // Words after the name are ignored.
            blocks.push_back(Block{words[0], words[1], {}});
            continue;
        }
        if (blocks.empty())
            throw std::runtime_error(path.toStdString() + ":" + std::to_string(lineNo) + ": entry outside a block");
        Entry e;
        e.key = words.takeFirst();
        e.args = words;
        e.line = lineNo;
        blocks.back().entries.push_back(e);
    }
    return blocks;
}

std::vector<Block> resolveBases(const std::vector<Block>& blocks)
{
    QHash<QString, const Block*> byName;
    for (const auto& b : blocks)
        byName.insert(b.name, &b);
    std::function<std::vector<Entry>(const Block&, int)> flatten = [&](const Block& b,
                                                                       int depth) -> std::vector<Entry> {
        // This limit also ends a cycle such as a→b→a with an exception.
        if (depth > 8)
            throw std::runtime_error("base chain too deep at " + b.name.toStdString());
        std::vector<Entry> out;
        for (const auto& e : b.entries) {
            if (e.key == "base") {
                // The base's type is not checked, and with duplicate names the later block wins.
                const Block* base = byName.value(e.args.value(0));
                if (!base)
                    throw std::runtime_error("unknown base " + e.args.value(0).toStdString() + " in " +
                                             b.name.toStdString());
                auto inherited = flatten(*base, depth + 1);
                out.insert(out.end(), inherited.begin(), inherited.end());
            } else if (e.key == "drop") {
                // "drop <key> [args...]": forget the inherited entries of that
                // key whose arguments begin with the given ones.
                const QString key = e.args.value(0);
                const QStringList prefix = e.args.mid(1);
                // For example, prefix ["under"] removes "layer under skirt" but keeps "layer torso
                // top"; an empty prefix removes every entry of that key.
                std::erase_if(
                    out, [&](const Entry& old) { return old.key == key && old.args.mid(0, prefix.size()) == prefix; });
            } else {
                out.push_back(e);
            }
        }
        return out;
    };
    std::vector<Block> out;
    for (const auto& b : blocks)
        out.push_back(Block{b.type, b.name, flatten(b, 0)});
    return out;
}

}   // namespace art

#pragma once
// The user's pack: a folder of the user's own files (`<data folder>/pack/`)
// that stand in for the program's pictures, cursors, voice clips and tunes
// of the same name. Every loader asks `programFile` (and `programTwin` for a
// picture's dense twin) which path to read; the game only ever names the
// program's files and never sees the difference.
//
// A pack file is outside input. It is taken only when its name is the name
// of one of the program's own files (a plain name, no folder), it is a
// regular file (a link is followed only to one) no larger than its kind's
// cap, and it fits: a picture or cursor of the size of the one it replaces
// (a twin twice that size, and only beside its plain picture in the pack), a
// clip or tune that the sound system reads. Anything else is refused with
// one line on stderr naming it and saying why, and the program's own file is
// read instead. Each file is judged once per process.

#include <QHash>
#include <QMutex>
#include <QString>
#include <memory>
#include <vector>

namespace mirel {

struct PackVerdict {
    enum class State { Absent, Used, Refused };
    State state = State::Absent;
    QString path;     // the pack's file (Used, Refused)
    QString reason;   // why it is refused
};

class Pack {
public:
    Pack(QString programDir, QString packDir);

    const QString& programDir() const { return programDir_; }
    const QString& packDir() const { return packDir_; }

    // What the pack does for the program file `name` (a plain name).
    PackVerdict judge(const QString& name) const;
    // The file to read for `path`, a file of the program folder as the
    // loaders name it: the pack's when it is used, else `path` itself.
    QString resolve(const QString& path) const;
    // The dense twin to read for the picture `path` at `density`: the
    // program's twin when the picture is the program's; the pack's twin when
    // the picture comes from the pack and its twin fits, else empty (the
    // pack picture is enlarged).
    QString resolveTwin(const QString& path, int density) const;

    struct Entry {
        QString name;
        PackVerdict verdict;
    };
    // Every entry of the pack folder, by name, with what it does.
    std::vector<Entry> survey() const;

private:
    PackVerdict judgeUncached(const QString& name) const;
    QString nameInProgramDir(const QString& path) const;

    QString programDir_;
    QString packDir_;
    mutable QMutex mutex_;
    mutable QHash<QString, PackVerdict> verdicts_;
};

// Whether the bytes are a clip / a tune the sound system plays: empty when
// they are, else why not.
QString clipProblem(const QByteArray& bytes);
QString tuneProblem(const QByteArray& bytes);

// The pack the loaders ask: none (every file is the program's) until one
// is set; `nullptr` takes it away again.
void setPack(std::shared_ptr<const Pack> pack);
QString programFile(const QString& path);
// `path`'s twin at `density` (see Pack::resolveTwin); without a pack the
// program's twin.
QString programTwin(const QString& path, int density);

}   // namespace mirel

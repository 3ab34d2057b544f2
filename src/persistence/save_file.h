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
    QString path;                                // the save file of the paths whose record (or generation) was read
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

// What the nine numbers cannot hold: where she is and what she wears. It
// is kept beside the save in its companion file, which names the record it
// belongs to, so a companion left from another save is never taken for
// this one's.
struct SaveLook {
    SaveRecord record;   // the save it belongs to
    QString costume;     // `costume`
    QString picture;     // the body picture's file name
    int16 scene = 0;     // `scene`
    QString outing;      // `outing`
    friend bool operator==(const SaveLook&, const SaveLook&) = default;
};

// The companion of the save file at `path` ("mirel.dat.look" beside
// "mirel.dat"); its generations follow the save's ("mirel.dat.look.1").
QString saveLookPath(const QString& path);
// UTF-8 lines "save", "costume", "picture", "scene", "outing", each its key,
// one space and its value, in this order, ended by CR LF. A file with a
// missing, repeated or unknown key, a bad record or scene, or a line end
// inside a value does not read.
QByteArray formatSaveLook(const SaveLook& look);
std::optional<SaveLook> parseSaveLook(QByteArrayView bytes);
// Written with the same care as the save (a new file renamed over the old
// one, three generations kept).
SaveWriteResult writeSaveLookFile(const QString& path, const SaveLook& look);
// The companion of generation `generation` of the save at `path`, when it
// reads and belongs to `record`.
std::optional<SaveLook> readSaveLookFile(const QString& path, int generation, const SaveRecord& record);

}   // namespace mirel

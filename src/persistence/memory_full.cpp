// The memory snapshot and the save file (full edition).

#include "content/save_texts.h"
#include "core/form1.h"
#include "persistence/save_file.h"
#include "platform/logging.h"

#include <QStandardPaths>
#include <algorithm>

namespace mirel {

namespace {

SaveFileLocation saveLocation(const QString& programDir)
{
    return SaveFileLocation(programDir, QStandardPaths::writableLocation(QStandardPaths::AppDataLocation),
                            content::kSaveFileName.toString());
}

const char* describe(SaveReadError error)
{
    switch (error) {
    case SaveReadError::Missing: return "there is no save file";
    case SaveReadError::Unreadable: return "the save file cannot be opened";
    case SaveReadError::TooFewFields: return "the save file holds fewer than nine values";
    case SaveReadError::NotANumber: return "the save file holds something that is not a whole number";
    case SaveReadError::OutOfRange: return "a value of the save file does not fit its variable";
    case SaveReadError::None: break;
    }
    return "";
}

// A hand-edited save may hold any 16-bit value. Bounded far outside 0..100,
// `para` clamps it exactly as it would the value itself, and no change a
// turn makes before that can overflow it.
int16 boundLoaded(int16 value)
{
    return std::clamp<int16>(value, -10000, 10100);
}

} // namespace

void Form1::memorySave()
{
    GameState& s = state_;
    s.memoryslot = MemorySlot{s.mood, s.hvalue, s.affection, s.power, s.hiddenparam, s.outdoor, s.wardrobesets};
    s.linetext = content::kMemorySaveLine.toString();
    s.mood -= 3;
    s.faceno = 12;
    Command8.visible = true;
}

void Form1::Command8_Click()
{
    GameState& s = state_;
    s.musicloop = 1;
    MMControl1->command(QStringLiteral("prev"));
    MMControl1->command(QStringLiteral("play"));
    const MemorySlot& m = s.memoryslot;
    s.mood = m.mood;
    s.hvalue = m.hvalue;
    s.affection = m.affection;
    s.power = m.power;
    s.hiddenparam = m.hiddenparam;
    s.outdoor = m.outdoor;
    s.wardrobesets = m.wardrobesets;
    nanae = 0;   // she is home again: a visiting friend leaves
    yuzuha = 0;
    Timer1.setInterval(10000);
    s.linetext = content::kMemoryLoadLine.toString();
    serihu();
    s.scene = 0;
    loadStartPicture();   // the home outfit, shown whole as at start-up
    s.shotmode = 1;
    s.faceno = 1;
    para();
    face();
    camera();
}

void Form1::saveToFile()
{
    GameState& s = state_;
    const SaveRecord record{s.mood,    s.hvalue,       s.affection, s.power,  s.hiddenparam,
                            s.outdoor, s.wardrobesets, kiseplus,    kiseplus2};
    const QString path = saveLocation(ports_.programDir).writePath();
    const SaveWriteResult written = writeSaveFile(path, formatSaveRecord(record));
    if (!written.ok) {
        // Nothing was saved and nothing is charged; the previous save stays.
        qCWarning(lcFiles).noquote() << "cannot save to" << path << "-" << written.error;
        s.linetext = content::kSaveFailedLine.toString();
        return;
    }
    s.linetext = content::kSaveLine.toString();
    s.faceno = 1;
    s.mood -= 1;
}

void Form1::loadFromFile()
{
    GameState& s = state_;
    const QStringList paths = saveLocation(ports_.programDir).readPaths();
    const SaveReadResult read = readSaveFile(paths);
    if (!read.record) {
        // Nothing changes but her line.
        qCWarning(lcFiles).noquote() << "cannot load" << paths.join(QStringLiteral(" or ")) << "-"
                                     << describe(read.error);
        s.linetext = content::kLoadFailedLine.toString();
        return;
    }
    const SaveRecord& r = *read.record;
    s.mood = boundLoaded(r.mood);
    s.hvalue = boundLoaded(r.hvalue);
    s.affection = boundLoaded(r.affection);
    s.power = boundLoaded(r.power);
    s.hiddenparam = r.hiddenparam;
    s.outdoor = r.outdoor;
    s.wardrobesets = r.wardrobesets;
    kiseplus = r.kiseplus;
    kiseplus2 = r.kiseplus2;
    s.linetext = content::kLoadLine.toString();
    s.faceno = 1;
    s.mood -= 1;
}

} // namespace mirel

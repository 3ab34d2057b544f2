// The memory snapshot and the save file (full edition).

#include "persistence/memory.h"

#include "content/save_texts.h"
#include "core/idle_intervals.h"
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
int16 boundLoaded(int16 value) { return std::clamp<int16>(value, -10000, 10100); }

}   // namespace

void MemoryAndSave::memorySave()
{
    GameState& s = state_;
    s.memoryslot = MemorySlot{s.mood, s.hvalue, s.affection, s.power, s.hiddenparam, s.outdoor, s.wardrobesets};
    s.linetext = content::kMemorySaveLine.toString();
    s.mood -= 3;
    s.faceno = 12;
    c_.Command8.visible = true;
}

void MemoryAndSave::Command8_Click()
{
    GameState& s = state_;
    s.musicloop = 1;
    c_.MMControl1.command(DeviceCommand::Prev);
    c_.MMControl1.command(DeviceCommand::Play);
    const MemorySlot& m = s.memoryslot;
    s.mood = m.mood;
    s.hvalue = m.hvalue;
    s.affection = m.affection;
    s.power = m.power;
    s.hiddenparam = m.hiddenparam;
    s.outdoor = m.outdoor;
    s.wardrobesets = m.wardrobesets;
    fields_.nanae = 0;   // she is home again: a visiting friend leaves
    fields_.yuzuha = 0;
    c_.Timer1.setInterval(kIdleWaitMs);
    s.linetext = content::kMemoryLoadLine.toString();
    reactions_.serihu();
    s.scene = content::Pose::AtEase;
    picture_.loadStartPicture();   // the home outfit, shown whole as at start-up
    s.shotmode = 1;
    s.faceno = 1;
    reactions_.para();
    reactions_.face();
    reactions_.camera();
}

void MemoryAndSave::saveToFile()
{
    GameState& s = state_;
    const SaveRecord record{s.mood,    s.hvalue,       s.affection,      s.power,          s.hiddenparam,
                            s.outdoor, s.wardrobesets, fields_.kiseplus, fields_.kiseplus2};
    const QString path = saveLocation(programDir_).writePath();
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

void MemoryAndSave::loadFromFile()
{
    GameState& s = state_;
    const QStringList paths = saveLocation(programDir_).readPaths();
    const SaveReadResult read = readSaveFile(paths);
    if (!read.record) {
        // Nothing changes but her line.
        qCWarning(lcFiles).noquote() << "cannot load" << paths.join(QStringLiteral(" or ")) << "-"
                                     << describe(read.error);
        s.linetext = content::kLoadFailedLine.toString();
        return;
    }
    if (read.generation > 0)
        qCWarning(lcFiles).noquote() << "cannot load" << paths.first() << "-" << describe(read.error)
                                     << "- loaded the earlier save"
                                     << saveGenerationPath(paths.first(), read.generation) << "instead";
    const SaveRecord& r = *read.record;
    s.mood = boundLoaded(r.mood);
    s.hvalue = boundLoaded(r.hvalue);
    s.affection = boundLoaded(r.affection);
    s.power = boundLoaded(r.power);
    s.hiddenparam = r.hiddenparam;
    s.outdoor = r.outdoor;
    s.wardrobesets = r.wardrobesets;
    fields_.kiseplus = r.kiseplus;
    fields_.kiseplus2 = r.kiseplus2;
    s.mood -= 1;
    if (read.generation > 0) {
        // The latest save was damaged: she says which one she brought back.
        s.linetext = content::kEarlierSaveLoadedLine.toString();
        s.faceno = content::kEarlierSaveLoadedFace;
        s.voiceno = content::kEarlierSaveLoadedVoice;
        reactions_.voice();
        return;
    }
    s.linetext = content::kLoadLine.toString();
    s.faceno = 1;
}

}   // namespace mirel

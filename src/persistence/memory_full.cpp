// The memory snapshot and the save file (full edition).

#include "persistence/memory.h"

#include "content/action_entries.h"
#include "content/figure_places.h"
#include "content/save_texts.h"
#include "content/wardrobe_lookup.h"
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

bool isOuting(const QString& label)
{
    for (const content::ActionEntry& e : content::kActionEntries)
        if (e.outdoor == 1 && e.label == label)
            return true;
    return false;
}

}   // namespace

Look MemoryAndSave::lookNow() const { return {state_.costume, c_.Picture1.loadedFile, state_.scene, state_.outing}; }

bool MemoryAndSave::restoreLook(const Look& look)
{
    if (content::costumeNumber(look.costume) == content::Costume::None || !content::figurePlaces(look.picture) ||
        look.scene < 0 || look.scene >= content::Pose::Visit || (!look.outing.isEmpty() && !isOuting(look.outing)))
        return false;
    state_.costume = look.costume;
    if (c_.Picture1.loadedFile != look.picture)
        c_.Picture1.loadPicture(look.picture);
    state_.scene = look.scene;
    state_.outing = look.outing;
    return true;
}

void MemoryAndSave::memorySave()
{
    GameState& s = state_;
    s.memoryslot = MemorySlot{s.mood, s.hvalue, s.affection, s.power, s.hiddenparam, s.outdoor, s.wardrobesets};
    memoryLook_ = lookNow();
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
    // Out of doors at the snapshot she is back out there, as she was: the
    // home outfit at home would leave `outdoor` saying otherwise.
    if (m.outdoor == 1)
        restoreLook(memoryLook_);
    s.shotmode = ShotMode::Middle;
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
    // The companion first: a save cut short after it leaves the previous
    // save, and its record tells the two apart.
    const Look look = lookNow();
    SaveWriteResult written = writeSaveLookFile(path, {record, look.costume, look.picture, look.scene, look.outing});
    if (written.ok)
        written = writeSaveFile(path, formatSaveRecord(record));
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
    // Where she was comes back with the numbers, from the companion of the
    // very save that was read; without one she stays as she is.
    const auto look = readSaveLookFile(read.path, read.generation, r);
    if (!look || !restoreLook({look->costume, look->picture, look->scene, look->outing}))
        qCWarning(lcFiles).noquote() << "no companion of" << saveGenerationPath(read.path, read.generation)
                                     << "reads - she stays where she is";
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

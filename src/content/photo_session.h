#pragma once
// The photo session in the flower park (full edition): an event of the event
// window that the cardigan's action menu opens. She greets you with the
// camera; each shot chosen from the window's list plays the session's own
// tune (`musicno` 1), shows her pose with "はいっ、ぽーず！", and a moment
// later, at the shutter, what she thinks of the photo. "戻る" takes her home
// as after an outing.
//
// Event numbers: the main window opens the session as event 13; from the
// first shot on it is event 31, whose entries change the picture without
// the black stripes (a shot is not a change of place).

#include "content/say.h"
#include "content/wardrobe_table.h"

#include <QStringView>
#include <array>

namespace mirel::content {

inline constexpr int kPhotoSessionEvent = 13;
inline constexpr int kPhotoShootEvent = 31;
inline constexpr int kPhotoSessionMusic = 1;   // "bgm02.mid"

// The entry of the action menu that opens the session in a costume with
// the trait kPhotoSession (the cardigan), from stage 1 on and at home; it
// costs and gives like an outing.
inline constexpr QStringView kPhotoSessionLabel = u"写真を撮りに行く【イベント】";
inline constexpr int kPhotoSessionLevel = 1;
inline constexpr int kPhotoSessionAffection = 1;

// Her greeting in the park: the picture and one of three lines, each with
// its clip.
inline constexpr QStringView kPhotoParkPicture = u"i03.vzp";
inline constexpr std::array<Say, 3> kPhotoGreetings = {
    Say{u"じゃーん、カメラ持ってきたよ！　今日は　キミがカメラマンね♪", 27, 27, Tone::Proud},
    Say{u"お花畑、きれいだね！　ここで　いっぱい写真とろうよ", 12, 21, Tone::Inviting},
    Say{u"いい天気でよかった～♪　さあ、　どこでとる？", 12, 13, Tone::Cheerful},
};

// The shots: the window's entry, the pose's picture, what she says posing
// (clip 4, "はいっ、ぽーず！") and, at the shutter, one of two lines.
struct PhotoShot {
    QStringView label;
    QStringView picture;
    QStringView poseLine;
    std::array<Say, 2> afterShutter;   // faces are not shown in the event window
};

inline constexpr int kPoseVoice = 4;
inline constexpr int kShutterMs = 1500;
inline constexpr Change kPerShot{1, 0, 0, -1};

inline constexpr std::array kPhotoShots = {
    PhotoShot{u"ピースで一枚",
              u"i04.vzp",
              u"はいっ、ぽーず！　ぶいっ♪",
              {Say{u"パシャッ！　えへへ、　かわいくとれた？", 16, 26, Tone::Shy},
               Say{u"パシャッ！　もう一枚とる？　つぎは、もっといい顔するね！", 12, 16, Tone::Eager}}},
    PhotoShot{u"お花といっしょに",
              u"i05.vzp",
              u"はいっ、ぽーず！　お花とわたし、　どっちがかわいい？",
              {Say{u"パシャッ！　わあ、お花、　きれいにとれてる！", 27, 32, Tone::Cheerful},
               Say{u"パシャッ！　えへへ・・・　ちょっとてれちゃうね", 16, 26, Tone::Shy}}},
};

}   // namespace mirel::content

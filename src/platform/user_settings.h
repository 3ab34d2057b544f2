#pragma once
// What the user chose for the program around her, kept between starts in
// the user's config folder (~/.config/<program>/<program>.conf, or under
// $XDG_CONFIG_HOME): where each window was, whether her window stays in
// front, how loud her voice and the music are. The game keeps none of it.

#include <QMargins>
#include <QPoint>
#include <QSettings>
#include <QString>
#include <optional>

namespace mirel {

// The user's config folder: $XDG_CONFIG_HOME when it is an absolute path,
// else ~/.config.
QString userConfigHome();

class UserSettings {
public:
    // Reads and writes the file at `path` (made when first written).
    explicit UserSettings(const QString& path);
    // The program's own file in the user's config folder.
    static QString defaultPath(const QString& programName);

    bool stayInFront() const;
    void setStayInFront(bool on);
    // Her mouth and her small moves; on until the user turns them off.
    bool motion() const;
    void setMotion(bool on);
    // She stands on the desktop instead of in her window; off at first.
    bool desktopMode() const;
    void setDesktopMode(bool on);
    // Her height on the desktop: 0 small, 1 as drawn (the default), 2 large.
    int figureHeight() const;
    void setFigureHeight(int height);
    // Her line's balloon fades after a while; off at first (it stays until
    // the next line).
    bool balloonFades() const;
    void setBalloonFades(bool on);
    // Where she was left on the desktop of the screen `screenName`: the top
    // left corner of her figure's window; none before she was moved there.
    std::optional<QPoint> desktopPlace(const QString& screenName) const;
    void setDesktopPlace(const QString& screenName, QPoint topLeft);
    // 0..100; 100 until the user sets it.
    int voiceVolume() const;
    void setVoiceVolume(int percent);
    int musicVolume() const;
    void setMusicVolume(int percent);

    // The top left corner of the window `windowName` ("Form1") as it was
    // last seen on the screen, frame included; none before it was.
    std::optional<QPoint> windowPlace(const QString& windowName) const;
    void setWindowPlace(const QString& windowName, QPoint topLeft);
    // The margins of the frame the window manager puts around a window, as
    // last seen; none before a frame was seen.
    std::optional<QMargins> frameMargins() const;
    void setFrameMargins(QMargins margins);

    // Writes what changed to the file now (it is written anyway when the
    // settings go).
    void sync() { settings_.sync(); }

private:
    int volume(const char* key) const;
    QSettings settings_;
};

}   // namespace mirel

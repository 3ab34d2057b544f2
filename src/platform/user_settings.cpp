/*
 * Keeps the user's choices in an INI file through QSettings, each under a fixed key. Readers give
 * a default when a key is missing or unreadable and clamp numbers to their range. Writers clamp
 * too, so the file holds values in range. Window and desktop places are kept per window or per
 * screen under keys built from the name. Frame margins are kept as a list of four numbers.
 */
#include "platform/user_settings.h"

#include <QDir>
#include <QStringList>

#include <algorithm>

namespace mirel {

namespace {
// The part before '/' becomes the INI group, e.g. [sound] voiceVolume.
constexpr const char* kStayInFront = "window/stayInFront";
constexpr const char* kMotion = "view/motion";
constexpr const char* kVoiceVolume = "sound/voiceVolume";
constexpr const char* kMusicVolume = "sound/musicVolume";
constexpr const char* kFrameMargins = "window/frameMargins";
constexpr const char* kDesktopMode = "desktop/on";
constexpr const char* kFigureHeight = "desktop/height";
constexpr const char* kBalloonFades = "desktop/balloonFades";
// One key per window: "Form1" is kept as places/Form1.
QString placeKey(const QString& windowName) { return QStringLiteral("places/") + windowName; }

// A screen's name as a key: QSettings takes '/' and '\\' as groups.
QString desktopPlaceKey(QString screenName)
{
    // A screen named "a/b" gives desktopPlaces/a_b, and an empty name gives desktopPlaces/screen.
    screenName.replace('/', '_').replace('\\', '_');
    return QStringLiteral("desktopPlaces/") + (screenName.isEmpty() ? QStringLiteral("screen") : screenName);
}
}   // namespace

QString userConfigHome()
{
    const QString xdg = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative value is ignored, and ~/.config is used instead.
    if (!xdg.isEmpty() && QDir::isAbsolutePath(xdg))
        return QDir::cleanPath(xdg);
    return QDir::homePath() + QStringLiteral("/.config");
}

QString UserSettings::defaultPath(const QString& programName)
{
    return userConfigHome() + '/' + programName + '/' + programName + QStringLiteral(".conf");
}

UserSettings::UserSettings(const QString& path) : settings_(path, QSettings::IniFormat) {}

bool UserSettings::stayInFront() const { return settings_.value(kStayInFront, false).toBool(); }
void UserSettings::setStayInFront(bool on) { settings_.setValue(kStayInFront, on); }
bool UserSettings::motion() const { return settings_.value(kMotion, true).toBool(); }
void UserSettings::setMotion(bool on) { settings_.setValue(kMotion, on); }

bool UserSettings::desktopMode() const { return settings_.value(kDesktopMode, false).toBool(); }
void UserSettings::setDesktopMode(bool on) { settings_.setValue(kDesktopMode, on); }

int UserSettings::figureHeight() const
{
    bool ok = false;
    const int v = settings_.value(kFigureHeight, 1).toInt(&ok);
    // A stored value that is no number falls back to 1; a stored 5 reads as 2.
    return ok ? std::clamp(v, 0, 2) : 1;
}
void UserSettings::setFigureHeight(int height) { settings_.setValue(kFigureHeight, std::clamp(height, 0, 2)); }

bool UserSettings::balloonFades() const { return settings_.value(kBalloonFades, false).toBool(); }
void UserSettings::setBalloonFades(bool on) { settings_.setValue(kBalloonFades, on); }

std::optional<QPoint> UserSettings::desktopPlace(const QString& screenName) const
{
    const QVariant v = settings_.value(desktopPlaceKey(screenName));
    // Only a value stored as a point counts; a missing key or any other value reads as none.
    if (v.userType() != QMetaType::QPoint)
        return std::nullopt;
    return v.toPoint();
}

void UserSettings::setDesktopPlace(const QString& screenName, QPoint topLeft)
{
    settings_.setValue(desktopPlaceKey(screenName), topLeft);
}

int UserSettings::volume(const char* key) const
{
    bool ok = false;
    const int v = settings_.value(key, 100).toInt(&ok);
    // A stored value that is no number reads as 100; a stored 150 reads as 100, and -3 reads as 0.
    return ok ? std::clamp(v, 0, 100) : 100;
}

int UserSettings::voiceVolume() const { return volume(kVoiceVolume); }
void UserSettings::setVoiceVolume(int percent) { settings_.setValue(kVoiceVolume, std::clamp(percent, 0, 100)); }
int UserSettings::musicVolume() const { return volume(kMusicVolume); }
void UserSettings::setMusicVolume(int percent) { settings_.setValue(kMusicVolume, std::clamp(percent, 0, 100)); }

std::optional<QPoint> UserSettings::windowPlace(const QString& windowName) const
{
    const QVariant v = settings_.value(placeKey(windowName));
    // Only a value stored as a point gives a place; anything else reads as none.
    if (!v.canConvert<QPoint>() || v.userType() != QMetaType::QPoint)
        return std::nullopt;
    return v.toPoint();
}

void UserSettings::setWindowPlace(const QString& windowName, QPoint topLeft)
{
    settings_.setValue(placeKey(windowName), topLeft);
}

std::optional<QMargins> UserSettings::frameMargins() const
{
    // Kept as "left, top, right, bottom".
    const QStringList parts = settings_.value(kFrameMargins).toStringList();
    // A missing key gives an empty list, so it reads as none.
    if (parts.size() != 4)
        return std::nullopt;
    int m[4];
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        m[i] = parts[i].toInt(&ok);
        // Any part that is not a number or lies outside 0..200 rejects all four: "4,30,4,4" gives
        // those margins, but "4,30,4,999" gives none.
        if (!ok || m[i] < 0 || m[i] > 200)
            return std::nullopt;
    }
    return QMargins(m[0], m[1], m[2], m[3]);
}

void UserSettings::setFrameMargins(QMargins margins)
{
    settings_.setValue(kFrameMargins, QStringList{QString::number(margins.left()), QString::number(margins.top()),
                                                  QString::number(margins.right()), QString::number(margins.bottom())});
}

}   // namespace mirel

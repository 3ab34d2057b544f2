/*
 * Writes, checks and removes the login launcher entry. entryPath joins the config folder,
 * "/autostart/" and the program name. enabled only tests whether that file exists. setEnabled
 * either removes the file or writes entryText through a save file. entryText fills a fixed
 * template and passes the executable through desktopExecArgument, so any path becomes one Exec
 * argument.
 */
#include "platform/autostart.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "platform/logging.h"

namespace mirel {

// Two passes, in this order: first the quoting of the argument itself, then the string-value
// escaping of the whole quoted text. Example: a\b becomes "a\\b" after the first pass and "a\\\\b"
// in the file, and 50% ends as "50%%".
QString desktopExecArgument(const QString& argument)
{
    // Inside double quotes a backslash escapes '"', '`', '$' and '\'.
    QString quoted;
    quoted.reserve(argument.size() + 2);
    quoted += '"';
    for (QChar c : argument) {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        quoted += c;
    }
    quoted += '"';
    // Then the file's own escapes of a string value, and the field codes'.
    QString value;
    value.reserve(quoted.size() + 8);
    for (QChar c : quoted) {
        switch (c.unicode()) {
        case '\\': value += QStringLiteral("\\\\"); break;
        case '\n': value += QStringLiteral("\\n"); break;
        case '\t': value += QStringLiteral("\\t"); break;
        case '\r': value += QStringLiteral("\\r"); break;
        case '%': value += QStringLiteral("%%"); break;
        default: value += c; break;
        }
    }
    return value;
}

Autostart::Autostart(QString configHome, AutostartEntry entry)
    : configHome_(std::move(configHome)), entry_(std::move(entry))
{
}

QString Autostart::entryPath() const
{
    return configHome_ + QStringLiteral("/autostart/") + entry_.programName + QStringLiteral(".desktop");
}

bool Autostart::enabled() const { return QFile::exists(entryPath()); }

QString Autostart::entryText() const
{
    // A name with a line break would end the key early.
    QString name = entry_.displayName;
    name.replace('\n', ' ').replace('\r', ' ');
    return QStringLiteral("[Desktop Entry]\n"
                          "Type=Application\n"
                          "Version=1.4\n"
                          "Name=%1\n"
                          "Exec=%2\n"
                          "Icon=%3\n"
                          "Terminal=false\n"
                          "X-GNOME-Autostart-enabled=true\n")
        .arg(name, desktopExecArgument(entry_.executable), entry_.programName);
}

bool Autostart::setEnabled(bool on)
{
    const QString path = entryPath();
    if (!on) {
        // Removing an entry that is not there counts as success.
        if (!QFile::exists(path) || QFile::remove(path))
            return true;
        qCWarning(lcFiles).noquote() << "cannot remove the autostart entry" << path;
        return false;
    }
    if (!QDir().mkpath(configHome_ + QStringLiteral("/autostart"))) {
        qCWarning(lcFiles).noquote() << "cannot create the autostart folder for" << path;
        return false;
    }
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and replaces the entry only at commit, so a failed
    // write leaves any earlier entry as it was.
    if (!file.open(QIODevice::WriteOnly) || file.write(entryText().toUtf8()) < 0 || !file.commit()) {
        qCWarning(lcFiles).noquote() << "cannot write the autostart entry" << path;
        return false;
    }
    return true;
}

}   // namespace mirel

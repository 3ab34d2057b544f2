#pragma once
// Starting the program at login: a launcher entry in the user's autostart
// folder (~/.config/autostart/<program>.desktop, or under $XDG_CONFIG_HOME)
// that starts the program from where it is installed. The entry's presence
// is the setting; nothing else remembers it.

#include <QString>

namespace mirel {

struct AutostartEntry {
    QString programName;   // "mirel1": the entry's file name and icon
    QString displayName;   // what a session manager lists
    QString executable;    // absolute path of the program to start
};

class Autostart {
public:
    // `configHome`: the user's config folder (userConfigHome()).
    Autostart(QString configHome, AutostartEntry entry);

    QString entryPath() const;
    // The entry exists (whoever wrote it).
    bool enabled() const;
    // Writes or removes the entry; false (and a warning line) when the
    // folder or the file cannot be written or removed.
    bool setEnabled(bool on);

    // The text of the entry this program writes.
    QString entryText() const;

private:
    QString configHome_;
    AutostartEntry entry_;
};

// `argument` as one argument of a launcher entry's Exec key: quoted, with
// the characters the quotes reserve escaped, then escaped as a string value
// of the entry file (so a backslash is written four times, a '%' twice).
QString desktopExecArgument(const QString& argument);

}   // namespace mirel

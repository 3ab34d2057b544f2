// Her menu on the desktop shows the main window's panel: each value with the
// name beside it there, and the name a screen reader says for its figure
// there, in the panel's order, as the values change.

#include "support/scenario_run.h"

#include <gtest/gtest.h>

using namespace mirel;
using test::lastDump;
using test::runScript;
using test::ScriptRun;

namespace {

QStringList gaugeNotes(const ScriptRun& run)
{
    QStringList lines;
    for (const QString& line : run.notes.split('\n'))
        if (line.startsWith(QStringLiteral("gauge: ")))
            lines.append(line.mid(7));
    return lines;
}

TEST(DesktopModeMenu, ShowsThePanelsValuesAsTheMainWindowDoes)
{
    // Right after the start, and after touches have moved the values.
    for (const char* then : {"", "desktop touch 120 260\nwait 2000\ndesktop touch 120 300\n"}) {
        SCOPED_TRACE(then);
        const ScriptRun run =
            runScript(test::kStartScript + "desktop on\n" + QString::fromUtf8(then) + "dump\ndesktop gauges\n");
        ASSERT_EQ(run.rc, 0) << run.notes.toStdString();
        const QJsonObject controls = lastDump(run)["controls"].toObject();
        // The name label and the figure label of each value, in the panel's order.
        const char* pairs[][2] = {
            {"Label3", "Label2"}, {"Label8", "Label4"}, {"Label7", "Label5"}, {"Label9", "Label6"}};
        QStringList expected;
        for (const auto& [name, figure] : pairs) {
            const QString nameText = controls[name]["caption"].toString();
            const QString figureText = controls[figure]["caption"].toString();
            ASSERT_FALSE(nameText.isEmpty()) << name;
            expected.append(nameText + " " + figureText + "\t" + nameText + " " + figureText);
        }
        EXPECT_EQ(gaugeNotes(run), expected);
    }
}

}   // namespace

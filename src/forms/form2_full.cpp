// The event window: its controls, its drawing surface, its input, and the
// line drawn twice.

#include "forms/form2.h"

#include "content/event_lines.h"
#include "content/menu_labels.h"
#include "content/system_texts.h"
#include "content/photo_session.h"
#include "dialogue/speech_label.h"

#include <QPainter>

namespace mirel {

namespace {

constexpr QSize kClient(637, 479);   // 9555 × 7185 twips
constexpr Color kSurfaceColor{0, 0, 0};
constexpr int kGaugeStart = 56;
constexpr int kGaugeY = 458;

void setupLineLabel(Label& l, Color fore)
{
    l.fontSize = 14.25;
    l.bold = true;
    l.opaque = false;
    l.foreColor = fore;
}

QColor toQColor(Color c) { return QColor(c.r, c.g, c.b); }

}   // namespace

Form2::Form2(GameState& state, Ports& ports, Form1& mainWindow)
    : Picture("Picture", QRect(QPoint(0, 0), kClient), kSurfaceColor), Shape1("Shape1", {14, 10, 347, 92}),
      Line4("Line4", {kGaugeStart, kGaugeY}, {kGaugeStart, kGaugeY}, 8, {255, 128, 0}),
      Label2("Label2", {24, 16, 329, 81}), Label1("Label1", {22, 15, 329, 81}),
      Label3("Label3", {kGaugeStart, 436, 120, 16}), List1("List1", {528, 420, 97, 48}), Timer1("Timer1", ports.timers),
      Timer2("Timer2", ports.timers), state_(state), ports_(ports), main_(mainWindow),
      surface_("surface", QRect(QPoint(0, 0), kClient), kSurfaceColor)
{
    name = QStringLiteral("Form2");
    fileFolder = ports.programDir;
    Picture.folder = ports.programDir;
    Picture.density = surface_.density = ports.pictureDensity;
    caption = content::kEventCaption.toString();
    clientSize = kClient;
    backColor = kSurfaceColor;

    setupLineLabel(Label1, {255, 255, 255});
    Label1.announced = true;   // her lines
    setupLineLabel(Label2, {192, 0, 0});
    Label2.decorative = true;   // her line once more, as its shadow
    Label3.caption = content::kPowerCaption.toString();
    Label3.bold = true;
    Label3.opaque = false;
    Label3.foreColor = {255, 255, 255};
    Shape1.borderColor = {255, 255, 255};
    List1.backColor = {255, 255, 192};
    List1.accessibleDescription = content::kCommandListName.toString();
    List1.foreColor = {128, 64, 0};
    List1.growsToItems = true;   // the photo session's shots, each whole

    Timer1.setEnabled(false);
    Timer2.setEnabled(false);
    Timer1.tick = [this] { Timer1_Timer(); };
    Timer2.tick = [this] { Timer2_Timer(); };   // only the photo session sets it going

    MMControl2 = ports.sound.createDevice(QStringLiteral("Form2.MMControl2"));
    MMControl3 = ports.sound.createDevice(QStringLiteral("Form2.MMControl3"));

    // Drawing order: the picture at the bottom, the white line over its red
    // copy, the list on top. The backdrop and the gauge are painted into
    // the picture (see repaint).
    for (Control* c : std::initializer_list<Control*>{&Picture, &Shape1, &Line4, &Label2, &Label1, &Label3, &List1})
        addControl(*c);

    repaint();
}

Form2::~Form2() = default;

std::unique_ptr<FormModel> openEventWindow(GameState& state, Ports& ports, Form1& mainWindow)
{
    auto form = std::make_unique<Form2>(state, ports, mainWindow);
    form->Form_load();
    form->visible = true;
    return form;
}

// The outing picture fills the window: shown as it is when it is at least
// as large, stretched over the window when it is smaller.
void Form2::loadWindowPicture(const QString& fileName)
{
    if (!Picture.loadPicture(fileName))
        return;   // a missing picture leaves the window as it was
    const QRect loaded = Picture.picture.rect();
    if (loaded.width() >= kClient.width() && loaded.height() >= kClient.height())
        surface_.blockCopy(Picture, PictureBox::Layer::Loaded, loaded, QPoint(0, 0));
    else
        surface_.stretchCopy(Picture, PictureBox::Layer::Loaded, loaded, QRect(QPoint(0, 0), kClient));
    repaint();
}

void Form2::setGauge() { Line4.x2 = kGaugeStart + 3 * state_.power; }

// Composes what the window shows below its labels and list: the surface,
// then the backdrop and the gauge while they are visible.
void Form2::repaint()
{
    Picture.blockCopy(surface_, PictureBox::Layer::Shown, surface_.image.rect(), QPoint(0, 0));
    Picture.paint([this](QPainter& p) {
        if (Shape1.visible) {
            p.fillRect(Shape1.geometry, QColor(0, 0, 40, 150));
            p.setPen(QPen(toQColor(Shape1.borderColor), Shape1.borderWidth));
            p.drawRect(Shape1.geometry.adjusted(0, 0, -1, -1));
        }
        if (Line4.visible) {
            QPen pen(toQColor(Line4.color), Line4.borderWidth);
            pen.setCapStyle(Qt::FlatCap);
            p.setPen(pen);
            p.drawLine(Line4.x1, Line4.y1, Line4.x2, Line4.y2);
        }
    });
}

// The line twice, the red copy 2 pixels right and 1 down; it also becomes
// the shared current line.
void Form2::eventserihu()
{
    state_.linetext = eventline;
    const qsizetype length = eventline.size();   // UTF-16 units
    double size = 14;
    if (length <= 12)
        size = 16;
    if (length >= 50)
        size = 12;
    const QString shown = speechCaption(eventline);
    for (Label* l : {&Label1, &Label2}) {
        l->fontSize = size;
        l->caption = shown;
    }
}

void Form2::Form_click()
{
    for (Control* c : std::initializer_list<Control*>{&List1, &Label1, &Label2, &Label3, &Shape1, &Line4})
        c->visible = !c->visible;
    repaint();
}

void Form2::formClick() { Form_click(); }

void Form2::describe()
{
    QStringView entry;
    if (state_.eventno == content::kDogWalk.eventno)
        entry = content::label::kDogWalk;
    else if (state_.eventno == content::kLunch.eventno)
        entry = content::label::kLunch;
    else if (state_.eventno == content::kPhotoSessionEvent || state_.eventno == content::kPhotoShootEvent)
        entry = content::kPhotoSessionLabel;
    // The menu entry that brought her here, without its mark.
    Picture.accessibleDescription = entry.toString().remove(QStringLiteral("【イベント】"));
}

void Form2::pictureMouseDown(const QString& picture, int mouseButton, int /*x*/, int /*y*/)
{
    // The picture is the window's own: a click on it is a click on the window.
    if (picture == Picture.name && mouseButton == kLeftButton)
        Form_click();
}

void Form2::listClick(const QString& list)
{
    if (list == List1.name)
        List1_Click();
}

}   // namespace mirel

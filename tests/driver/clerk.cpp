/*
 * Turns the clerk's calls into mouse events on the frame's menus, toolbar and pop-ups, and into
 * scripts that run through `hands::perform`. Entries are found by caption, and one that is missing
 * or disabled gives the test up. The stage, kept in `State`, knows what is modal and holds the
 * lists of announced boxes and dialogs, which the `expect_` methods fill before the action that
 * brings them. `drawn_texts` stands apart from the clerk: it renders a widget onto a paint device
 * that keeps only the text.
 */
#include "driver/clerk.h"

#include "driver/hands.h"
#include "driver/stage.h"
#include "runtime/ui/application.h"
#include "runtime/ui/frame.h"
#include "runtime/ui/internal/bridge.h"
#include "runtime/ui/internal/desktop.h"
#include "runtime/ui/internal/scheduler.h"
#include "runtime/ui/printer_setup.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QMainWindow>
#include <QMenuBar>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QThread>
#include <QToolBar>

namespace riri {
namespace {

/// "口令变更(&C)..." is "口令变更".
QString plain_caption(QString text) {
    // A tab starts the shortcut, so everything after it goes. The leading "&1 " of a numbered
    // entry has to be tried before the lone "&", which would leave "1 " in the caption.
    static const QRegularExpression trimmings(R"(\t.*|[(（]&?[A-Za-z0-9][)）]|^&\d+ |&|\.\.\.|…)");
    return text.remove(trimmings).trimmed();
}

// Null counts as not offered, so the result of a lookup can be passed straight in.
bool is_offered(const QAction* action) {
    return action && action->isVisible() && action->isEnabled() && !action->isSeparator();
}

// Matches the plain caption or the exact object name, and the first match wins. Hidden actions are
// passed over but disabled ones are returned, which lets `offered_action` tell the two failures
// apart.
QAction* find_action(const QWidget& holder, const QString& caption) {
    for (QAction* action : holder.actions())
        if (action->isVisible() &&
            (plain_caption(action->text()) == plain_caption(caption) || action->objectName() == caption))
            return action;
    return nullptr;
}

QAction& offered_action(const QWidget& holder, const QString& caption) {
    QAction* action = find_action(holder, caption);
    // `give_up` must not return, as the action is dereferenced right after it.
    if (!is_offered(action))
        give_up(caption + (action ? " is disabled" : " is not offered"));
    return *action;
}

/// "职工人数变动情况统计 > 全部统计" goes through a sub-menu.
void click_entry(QMenu& menu, const QString& caption) {
    // Takes "A > B > C" apart one level at a time: `first` is "A", and the sub-menu that opens is
    // given "B > C". With no separator left, `first` equals the caption and the descent ends.
    const QString first = caption.section(" > ", 0, 0);
    QAction& entry = offered_action(menu, first);
    const QPoint point = menu.actionGeometry(&entry).center();
    hands::move_mouse(menu, point);
    hands::click(menu, point);
    if (first == caption)
        return;
    if (!entry.menu() || !entry.menu()->isVisible())
        give_up(first + " did not open");
    click_entry(*entry.menu(), caption.section(" > ", 1));
}

Frame& the_frame() {
    if (!main_frame())
        give_up("no frame is open");
    return *main_frame();
}

QMenu& the_popup() {
    auto* menu = qobject_cast<QMenu*>(Stage::current().modal());
    // A sheet's control menu opens without waiting for a choice, so the stage does not hold it.
    if (!menu)
        menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!menu)
        give_up("no pop-up menu is open");
    return *menu;
}

/// Keeps the texts that a widget draws, as they reach the paper.
class TextCatcher : public QPaintDevice, QPaintEngine {
public:
    // The device is its own paint engine, so whatever is rendered to it comes straight back to the
    // draw functions below. Claiming all features keeps QPainter from emulating any. The image is
    // never drawn on; it only lends its measurements to `metric`.
    explicit TextCatcher(QSize size) : QPaintEngine(AllFeatures), sample_(size, QImage::Format_ARGB32) {}

    QPaintEngine* paintEngine() const override { return const_cast<TextCatcher*>(this); }
    QStringList texts;

private:
    int metric(PaintDeviceMetric metric) const override {
        switch (metric) {
        case PdmWidth:
            return sample_.width();
        case PdmHeight:
            return sample_.height();
        case PdmWidthMM:
            return sample_.widthMM();
        case PdmHeightMM:
            return sample_.heightMM();
        case PdmDepth:
            return sample_.depth();
        case PdmDpiX:
        case PdmPhysicalDpiX:
            return sample_.logicalDpiX();
        case PdmDpiY:
        case PdmPhysicalDpiY:
            return sample_.logicalDpiY();
        case PdmNumColors:
            return sample_.colorCount();
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            // Qt divides this by the same scale, so it again means a ratio of 1.
            return int(devicePixelRatioFScale());
        }
        return 0;
    }
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    // One entry for each piece that Qt draws, in drawing order, so a wrapped text may come in
    // several.
    void drawTextItem(const QPointF&, const QTextItem& item) override { texts << item.text(); }
    Type type() const override { return User; }

    QImage sample_;
};

} // namespace

QStringList drawn_texts(QWidget& widget) {
    TextCatcher paper(widget.size());
    widget.render(&paper);
    return paper.texts;
}

struct Clerk::State {
    // The stage raises the application's `close` when it goes, so it goes first.
    std::unique_ptr<Application> application;
    // Members are destroyed in reverse order, so this has to stay declared below `application`.
    Stage stage;
};

Clerk::Clerk() : state_(std::make_unique<State>()) {
    // No test may reach a real printer.
    choose_printer({});
}

Clerk::~Clerk() = default;

Clerk& Clerk::start() {
    return start(make_application());
}

Clerk& Clerk::start(std::unique_ptr<Application> application) {
    if (!application)
        give_up("no linked library registers an application");
    // Stored before its script runs, because `on_open` may stop in a dialog and still be waiting
    // there when this method has returned.
    state_->application = std::move(application);
    return run([] { GetApplication()->on_open({}); });
}

bool Clerk::has_ended() const {
    return Scheduler::instance().is_halted();
}

Screen Clerk::open(const QString& group, const QString& entry) {
    choose(group, entry);
    return window(Desktop::instance().active_window()->ClassName());
}

Clerk& Clerk::choose(const QString& group, const QString& entry) {
    hands::reach(the_frame());
    QMenuBar& bar = *widget_as<QMainWindow>(the_frame())->menuBar();
    QAction& heading = offered_action(bar, group);
    hands::click(bar, bar.actionGeometry(&heading).center());
    if (!heading.menu() || !heading.menu()->isVisible())
        give_up(group + " did not drop down");
    click_entry(*heading.menu(), entry);
    return *this;
}

// Looks without opening anything. The entry is compared whole, so the "sub-menu > entry" form of
// `choose` does not work here.
bool Clerk::can_choose(const QString& group, const QString& entry) const {
    const QAction* heading = find_action(*widget_as<QMainWindow>(the_frame())->menuBar(), group);
    return is_offered(heading) && heading->menu() && is_offered(find_action(*heading->menu(), entry));
}

Clerk& Clerk::click_toolbar(const QString& text) {
    // Only direct children of the frame are searched, so a toolbar deeper down, such as one within
    // a sheet, is not taken.
    const auto* toolbar =
        hands::reach(the_frame()).findChild<QToolBar*>(QString(), Qt::FindDirectChildrenOnly);
    QWidget& button = *toolbar->widgetForAction(&offered_action(*toolbar, text));
    hands::click(button, button.rect().center());
    return *this;
}

QString Clerk::dropped_group() const {
    for (const QAction* heading : widget_as<QMainWindow>(the_frame())->menuBar()->actions())
        if (heading->menu() && heading->menu()->isVisible())
            return plain_caption(heading->text());
    return {};
}

Clerk& Clerk::post(const QString& frame_event) {
    // The frame is looked up before the script starts, so a missing one gives up in the test's own
    // call.
    return run([frame = &the_frame(), frame_event] { frame->PostEvent(frame_event); });
}

QStringList Clerk::popup_entries() const {
    QStringList entries;
    for (const QAction* action : the_popup().actions())
        if (is_offered(action))
            entries << plain_caption(action->text());
    return entries;
}

Clerk& Clerk::choose_popup(const QString& entry) {
    click_entry(the_popup(), entry);
    return *this;
}

Clerk& Clerk::dismiss_popup() {
    hands::perform([menu = &the_popup()] { menu->close(); });
    return *this;
}

Clerk& Clerk::run(std::function<void()> script) {
    hands::perform([script = std::move(script)] { run_script(script); });
    return *this;
}

Screen Clerk::open_window(const QString& name) {
    run([name] { Open(name); });
    return window(name);
}

Screen Clerk::window(const QString& name) {
    const Ref<Window> found = find_window(name);
    if (!found)
        give_up(name + " is not open");
    // Tells the stage that the test has looked at this window, without which a dialog fails the
    // test. `open`, `open_window` and `dialog` all come through here; `frame` and `active_sheet`
    // do not.
    state_->stage.acknowledge(*found);
    return Screen(found);
}

Screen Clerk::frame() {
    return Screen(&the_frame());
}

Screen Clerk::active_sheet() {
    Window* sheet = Desktop::instance().last_active(WindowKind::Sheet);
    if (!sheet)
        give_up("no sheet is open");
    return Screen(sheet);
}

Screen Clerk::dialog() {
    const Control* front = control_of(state_->stage.modal());
    if (!front)
        give_up("no dialog is open");
    return window(front->ClassName());
}

Clerk& Clerk::expect_box(testing::Matcher<std::string> text, Answer answer) {
    state_->stage.expected_boxes.push_back({std::move(text), answer});
    return *this;
}

Clerk& Clerk::expect_box(const QString& text, Answer answer) {
    // This form compares the whole text, as UTF-8. For a part of it, pass a matcher such as
    // `HasSubstr`.
    return expect_box(testing::Matcher<std::string>(text.toStdString()), answer);
}

const std::vector<Clerk::Box>& Clerk::boxes() const {
    return state_->stage.boxes;
}

Clerk& Clerk::expect_file_dialog(const QString& path, const QString& type) {
    // File dialogs, Qt's other dialogs and cancelled ones share this one list, so they have to be
    // announced in the order in which they will appear.
    state_->stage.expected_dialogs.push_back({true, path, type});
    return *this;
}

Clerk& Clerk::expect_offered_file(const QString& name, const QString& folder, const QString& type) {
    state_->stage.expected_dialogs.push_back({true, folder, type, {}, name});
    return *this;
}

Clerk& Clerk::expect_system_dialog() {
    // An empty path is enough here, as there is no file to name.
    return expect_file_dialog({});
}

Clerk& Clerk::expect_cancelled_dialog() {
    state_->stage.expected_dialogs.push_back({.confirm = false});
    return *this;
}

Clerk& Clerk::wait_until(const std::function<bool()>& condition) {
    const QDeadlineTimer deadline(std::chrono::seconds(10));
    // The condition is tested before the deadline, so one that already holds returns at once, even
    // if the last round ran late.
    while (!condition()) {
        if (deadline.hasExpired())
            give_up("what the test waits for does not happen");
        QThread::msleep(2);
        // An empty action still gives the event loop a turn. Sleeping alone would let time pass
        // without any timer being handled.
        hands::perform([] {});
    }
    return *this;
}

} // namespace riri

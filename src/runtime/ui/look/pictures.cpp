/*
 * Resolves a picture name to a compiled-in SVG, or failing that to a file, and hands it out as an
 * icon or paints it. Both paths go through drawing_of, whose empty result means that the name is
 * to be read as a file. Icons are cached by the name as given, and parsed SVGs by their resource
 * path. These caches are function statics without a lock, so calls belong on the user interface's
 * thread.
 */
#include "runtime/ui/look/pictures.h"

#include "runtime/ui/look/theme.h"

#include <QFile>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>

namespace riri::pictures {
namespace {

// One drawing and its other names, separated by single spaces. The names must be in lower case and
// without an extension, as the lookup key is reduced to that form first.
struct Alias {
    const char* drawing;
    const char* names;
};

// A drawing also answers to its own name. A button's disabled picture ("unsave") is its ordinary one,
// which is greyed as it is drawn.
constexpr Alias aliases[] = {
    {"add", "append unappend"},
    {"add_line", "adddetai unadddet"},
    {"application", "library!"},
    {"approve", "audit unaudit"},
    {"banner", "login_pic splash logo"},
    {"building", "dept window!"},
    {"cascade", "cascade!"},
    {"clock", "timer_5"},
    {"columns", "pos unpos placecolumn! custom039!"},
    {"delete", "undelete"},
    {"document", "more custom017! dosedit! custom042! custom066!"},
    {"down", "downme orderdw"},
    {"edit", "modify unmodify custom081!"},
    {"exit", "exit!"},
    {"expand", "unexpand"},
    {"export", "unexport"},
    {"first", "firstpag"},
    {"folder", "menu! datawindow! structure5! form! runwindow! environment! custom048! custom028!"},
    {"folder_open", "open query!"},
    {"formula", "produce unproduc"},
    {"granted", "custom038!"},
    {"grip", "resize"},
    {"group", "custom035! setdefaultclass!"},
    {"information", "running"},
    {"key", "password createindex!"},
    {"last", "lastpage"},
    {"locate", "search unsearch"},
    {"lock", "lockme"},
    {"login", "continue!"},
    {"magnifier", "query unquery"},
    {"mark", "emp"},
    {"module", "custom043!"},
    {"money", "price"},
    {"next", "nextpage nextstep vcrnext"},
    {"pointer", "arrowt"},
    {"poster", "flash image1"},
    {"previous", "prevpage prevstep vcrprior"},
    {"print", "unprint printer print!"},
    {"question", "notfound!"},
    {"remove_line", "deldetai undeldet"},
    {"report", "report! runreport5!"},
    {"run", "start unstart"},
    {"organisation", "application5!"},
    {"save", "unsave"},
    {"settings", "printset"},
    {"sort", "unsort"},
    {"table", "cursor!"},
    {"tile_across", "horizontal!"},
    {"tile_down", "tile!"},
    {"undo", "restore unrestor"},
    {"unlock", "unlockme"},
    {"up", "upme orderup"},
    {"user", "man custom026!"},
    {"warning", "custom027!"},
};

QString file_name(QString name) {
    return name.replace('\\', '/');
}

/// The resource that a name stands for; empty if it is none of ours.
QString drawing_of(const QString& name) {
    // Built once, at the first call. If two drawings listed the same name, the later row would
    // win.
    static const auto drawings = [] {
        QHash<QString, QString> table;
        for (const Alias& alias : aliases)
            for (const QString& known : QString(alias.names).split(' '))
                table.insert(known, alias.drawing);
        return table;
    }();
    // For example, "RES\Arrowt.bmp" becomes "res/arrowt.bmp", then "arrowt.bmp", then "arrowt",
    // which the table turns into ":/pictures/pointer.svg".
    QString key = file_name(name).toLower();
    if (key.startsWith("res/"))
        key.remove(0, key.indexOf('/') + 1);
    // A directory that is still there means a file on disk, so "c:/data/save.bmp" does not turn
    // into the drawing "save".
    if (key.isEmpty() || key.contains('/'))
        return {};
    key = key.section('.', 0, 0);
    // A key that is not in the table stands for itself, which is how a drawing answers to its own
    // name.
    const QString resource = ":/pictures/" + drawings.value(key, key) + ".svg";
    return QFile::exists(resource) ? resource : QString();
}

bool is_banner(QSize size) {
    return size.width() != size.height();
}

// The offset is negative where the size exceeds the area, so the surplus hangs over on both sides.
QRect centred(QSize size, const QRect& area) {
    return {area.topLeft() + QPoint(area.width() - size.width(), area.height() - size.height()) / 2, size};
}

} // namespace

// A file has to load as a picture to count; its presence on disk is not enough.
bool exists(const QString& name) {
    return !icon(name).isNull();
}

QIcon icon(const QString& name) {
    static QHash<QString, QIcon> drawn;
    // Files and unknown names are not kept in the cache, so a file that appears later is still
    // found.
    if (const auto known = drawn.constFind(name); known != drawn.cend())
        return *known;
    if (const QString drawing = drawing_of(name); !drawing.isEmpty())
        return drawn[name] = QIcon(drawing);
    const QPixmap file(file_name(name));
    return file.isNull() ? QIcon() : QIcon(file);
}

int icon_side() {
    return theme::scaled(16);
}

void draw(QPainter& painter, const QRect& area, const QString& name, bool enabled) {
    const QString drawing = drawing_of(name);
    // Paired with the restore at the end, so that the caller's clip, opacity and render hints come
    // back unchanged.
    painter.save();
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    if (drawing.isEmpty()) {
        const QPixmap file(file_name(name));
        painter.drawPixmap(centred(file.size().scaled(area.size(), Qt::KeepAspectRatio), area), file);
    } else {
        // A QSvgRenderer can be neither copied nor moved, so try_emplace builds it in place, and
        // parses the drawing only when its key is new.
        static std::map<QString, QSvgRenderer> renderers;
        QSvgRenderer& renderer = renderers.try_emplace(drawing, drawing).first->second;
        const QSize size = renderer.defaultSize();
        // A banner of 400 by 100 in an area of 200 by 100 stays 400 wide. Centring puts its left
        // edge 100 pixels outside the area, and moveLeft below brings it back to the edge.
        const auto fit = is_banner(size) ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio;
        // Needed because a banner may be larger than the area; intersecting keeps a clip that the
        // caller has set.
        painter.setClipRect(area, Qt::IntersectClip);
        painter.setOpacity(enabled ? 1 : theme::disabled_opacity);
        QRect place = centred(size.scaled(area.size(), fit), area);
        // A banner's lettering is at its left, so the right is what gets cut off.
        place.moveLeft(std::max(place.left(), area.left()));
        renderer.render(&painter, place);
    }
    painter.restore();
}

bool draws_on_whole_pixels(const QPainter& painter) {
    const QTransform& place = painter.transform();
    const double ratio = painter.device()->devicePixelRatio();
    // A ratio such as 1.25, a scaling or a fractional offset would let edges fall inside device
    // pixels. Partial opacity or another composition mode would make overlapping strokes blend
    // differently from a finished picture.
    return ratio == std::floor(ratio) && place.type() <= QTransform::TxTranslate &&
           place.dx() == std::floor(place.dx()) && place.dy() == std::floor(place.dy()) &&
           painter.opacity() == 1 && painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

} // namespace riri::pictures

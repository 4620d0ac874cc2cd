#pragma once

#include "runtime/datawindow/definition.h"
#include "runtime/datawindow/stored/setting.h"

#include <limits>

namespace riri::dw {

struct Box {
    int x;
    int y;
    int width;
    int height;
};

/// Makes the objects of a stored definition from their entries, for the layouts to place. A new object has
/// `unset` for each coordinate, and for the tab order, that its entry does not give.
class Canvas {
public:
    static constexpr int unset = std::numeric_limits<int>::min();

    Canvas(Definition& definition, const Setting& settings);

    const Setting& settings() const { return settings_; }
    const Definition& definition() const { return definition_; }

    /// The entry of `columns` that a name or a table with `column` refers to, with that table laid over it.
    /// Any other table is an entry by itself.
    Setting entry_for(const Setting& reference) const;
    /// `layout_keys` are those of the entry that the caller deals with.
    Object make(const Setting& entry, std::initializer_list<QStringView> layout_keys = {}) const;
    /// A heading or label from its text or table; named after `field` unless that is empty.
    Object make_caption(const Setting& caption, const QString& field, Alignment alignment, Band band) const;

    /// Adds the object, with `box` for whatever is unset. The reference lasts until the next call.
    const Object& add(Object object, Box box);
    const Object* find(const QString& name) const;
    const std::vector<Object>& objects() const { return objects_; }
    std::vector<Object>& objects() { return objects_; }
    /// The right edge of the detail band's objects, and the lower edge of a band's.
    int right() const;
    int bottom(Band band) const;

private:
    Object plain(Object::Kind kind) const;
    void apply(Object& object, const Setting& entry, std::initializer_list<QStringView> layout_keys) const;

    Definition& definition_;
    const Setting& settings_;
    std::vector<Object> objects_;
};

/// The room that a text needs in a font, without margins.
int text_width(const QString& text, const Font& font);
int text_height(const QString& text, const Font& font);
/// Between a text and the edges of its box, both sides together.
inline constexpr int padding_across = 56;
inline constexpr int padding_down = 24;

/// Headings over cells, for grids and tabular reports. Their `y` is left unset.
void lay_out_cells(Canvas& canvas);
/// Labels beside fields.
void lay_out_form(Canvas& canvas);

} // namespace riri::dw

/*
 * Reads a list control back as texts, letters and pixel widths that a test can compare in one
 * expectation. A Shown refers to the control's tree widget and copies nothing, so each call
 * reports the state at that moment and the control has to outlive it.
 */
#pragma once

#include "runtime/ui/control.h"

#include <QHeaderView>
#include <QTreeWidget>

namespace riri {

/// What the list shows, as the clerk reads it.
struct Shown {
    // The control's widget must be a QTreeWidget: the cast gives null for anything else, and its
    // result is dereferenced at once.
    explicit Shown(const Control& list) : view(*qobject_cast<QTreeWidget*>(list.widget())) {}

    QStringList headings() const {
        QStringList texts;
        for (int column = 0; column < view.columnCount(); ++column)
            texts << view.headerItem()->text(column);
        return texts;
    }
    /// The alignment of each heading: "l", "r", "c" or "j".
    QString alignments() const {
        QString codes;
        for (int column = 0; column < view.columnCount(); ++column) {
            const auto across =
                Qt::Alignment(view.headerItem()->textAlignment(column)) & Qt::AlignHorizontal_Mask;
            // A heading with no horizontal alignment set counts as left.
            codes += across == Qt::AlignRight     ? 'r'
                     : across == Qt::AlignHCenter ? 'c'
                     : across == Qt::AlignJustify ? 'j'
                                                  : 'l';
        }
        return codes;
    }
    std::vector<int> widths() const {
        std::vector<int> pixels;
        // The last column is left out, since a tree view's header stretches it by default and its
        // width then follows the window.
        for (int column = 0; column + 1 < view.columnCount(); ++column)
            pixels.push_back(view.header()->sectionSize(column));
        return pixels;
    }
    /// Each item's cells, parted by "|".
    QStringList rows() const {
        QStringList texts;
        for (int row = 0; row < view.topLevelItemCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < view.columnCount(); ++column)
                cells << view.topLevelItem(row)->text(column);
            texts << cells.join('|');
        }
        return texts;
    }

    QTreeWidget& view;
};

} // namespace riri

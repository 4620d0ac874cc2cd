/*
 * Draws a simple portrait for each head of a unit and stores it as an uncompressed 24-bit bitmap;
 * the others get a row with a null photo. write_photographs has portrait choose the shapes, and
 * bitmap_file asks append_pixel for one pixel after another before it puts the headers in front.
 * Each portrait takes two draws from company.dice, so the number of heads affects what is drawn
 * later.
 */
#include "setup/sample/company.h"

#include <QDataStream>

namespace riri::sample {
namespace {

// The width is a multiple of four, so that a line of the bitmap needs no padding.
constexpr int width = 120;
constexpr int height = 160;
constexpr int bytes_per_pixel = 3;

using Colour = std::uint32_t;

struct Ellipse {
    int x, y, half_width, half_height;
    Colour colour;

    bool holds(double at_x, double at_y) const {
        const double across = (at_x - x) / half_width;
        const double down = (at_y - y) / half_height;
        return across * across + down * down <= 1;
    }
};

/// Later shapes lie over earlier ones.
std::vector<Ellipse> portrait(Dice& dice, bool female) {
    constexpr Colour backdrops[] = {0x6FA8DC, 0xDDE6EE, 0xC95555};
    constexpr Colour jackets[] = {0x263859, 0x444B54, 0x2F5D50};
    constexpr Colour skin = 0xF2CBA6, neck = 0xE3B68F, hair = 0x2A2220, shirt = 0xFAFAFA, lips = 0xB5655A;

    // The first ellipse covers the whole picture, as even a corner gives 0.25 + 0.25 = 0.5.
    // append_pixel relies on this, since it uses the shape it finds without checking that there is
    // one. The last ellipse hides the upper part of the lips and leaves a smile.
    return {{60, 80, width, height, dice.pick(backdrops)},
            female ? Ellipse{60, 72, 37, 50, hair} : Ellipse{60, 54, 32, 32, hair},
            {60, 165, 58, 50, dice.pick(jackets)},
            {60, 120, 17, 22, shirt},
            {60, 108, 12, 20, neck},
            {60, 70, 28, 35, skin},
            {56, 40, 26, 13, hair},
            {49, 61, 6, 1, hair},
            {71, 61, 6, 1, hair},
            {49, 69, 3, 3, hair},
            {71, 69, 3, 3, hair},
            {60, 79, 3, 4, neck},
            {60, 90, 9, 4, lips},
            {60, 88, 10, 3, skin}};
}

/// The mean of four points within the pixel, which smooths the edges.
void append_pixel(QByteArray& pixels, const std::vector<Ellipse>& shapes, int x, int y) {
    constexpr std::pair<double, double> points[] = {{.25, .25}, {.75, .25}, {.25, .75}, {.75, .75}};
    unsigned blue_green_red[bytes_per_pixel] = {};
    for (const auto& point : points) {
        // Searches from the back, where the topmost shape is.
        const auto top = std::find_if(shapes.rbegin(), shapes.rend(), [&](const Ellipse& shape) {
            return shape.holds(x + point.first, y + point.second);
        });
        // Blue is the lowest byte of a colour and comes first in a bitmap. Where two points hit
        // the lips and two the skin, blue becomes (2 * 90 + 2 * 166) / 4 = 128.
        for (int channel = 0; channel < bytes_per_pixel; ++channel)
            blue_green_red[channel] += (top->colour >> (8 * channel)) & 0xFF;
    }
    for (const unsigned sum : blue_green_red)
        pixels += static_cast<char>(sum / std::size(points));
}

QByteArray bitmap_file(const std::vector<Ellipse>& shapes) {
    QByteArray pixels;
    // With a positive height in the header, a bitmap holds its lines from the bottom up.
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
            append_pixel(pixels, shapes, x, y);

    constexpr quint32 file_header = 14, info_header = 40, unused = 0;
    constexpr quint16 signature = 'B' | 'M' << 8, planes = 1, bits = 8 * bytes_per_pixel;
    const auto size = static_cast<quint32>(pixels.size());

    QByteArray header;
    QDataStream out(&header, QDataStream::WriteOnly);
    out.setByteOrder(QDataStream::LittleEndian);
    // The types of the values set the widths of the fields: 14 bytes here and 24 in the next
    // statement, after which zeros fill the last 16 of the info header. The pixels take 120 * 160
    // * 3 = 57600 bytes, the file 57654.
    out << signature << file_header + info_header + size << unused << file_header + info_header;
    out << info_header << width << height << planes << bits << unused << size;
    return header.leftJustified(file_header + info_header, '\0') + pixels;
}

} // namespace

void write_photographs(Company& company) {
    // The sheet gives everybody whom it saves a row, and remarks on one that is missing.
    for (const Person& person : company.people) {
        const Value photo =
            person.heads_unit ? Value::blob(bitmap_file(portrait(company.dice, person.female))) : Value();
        company.rows.add_record("hr_emp_photo", {{"emp_id", person.id}, {"photo", photo}});
    }
}

} // namespace riri::sample

// After the header come the stream's sectors, the directory, the allocation table, and the part of the list
// of that table's sectors for which the header has no room.

#include "runtime/datawindow/files/compound_file.h"

namespace riri::dw {
namespace {

constexpr quint32 sector_size = 512;
// 512 / 4 = 128 sector numbers of four bytes each.
constexpr quint32 numbers_per_sector = sector_size / 4;
constexpr quint32 listed_in_header = 109;
/// A shorter stream would have to lie in a second kind of sector.
constexpr quint32 shortest_stream = 4096;

constexpr quint32 none = 0xffffffff;
constexpr quint32 end_of_chain = 0xfffffffe;
constexpr quint32 table_sector = 0xfffffffd;
constexpr quint32 list_sector = 0xfffffffc;

enum class EntryKind : quint8 { Unused = 0, Stream = 2, Root = 5 };

// Rounds up: 513 bytes need (513 + 511) / 512 = 2 sectors.
quint32 sectors_for(quint32 count, quint32 per_sector) {
    return (count + per_sector - 1) / per_sector;
}

// Each entry takes 128 bytes: 64 for the name, 16 for the fields up to `child`, 36 left zero, 12
// for start and size. Four of them fill the directory's one sector. The name may have at most 31
// letters, since a closing zero must fit and padding does not shorten a longer one.
QByteArray directory_entry(const QString& name, EntryKind kind, quint32 child, quint32 start, quint32 size) {
    constexpr int name_room = 64;
    constexpr int class_and_times = 36;
    constexpr quint8 black_node = 1;
    QByteArray letters;
    for (const QChar letter : name)
        letters += packed(quint16(letter.unicode()));
    // Counts bytes including the two of the closing zero, which the padding supplies.
    const quint16 name_size = name.isEmpty() ? 0 : letters.size() + 2;
    return letters.leftJustified(name_room, 0) +
           packed(name_size, quint8(kind), black_node, none, none, child) + QByteArray(class_and_times, 0) +
           packed(start, quint64(size));
}

/// Where everything lies, in sectors.
struct Plan {
    // The table has an entry for each sector, its own and those of the list included, so its size
    // depends on itself. The loop grows it until it covers them all. For 8 stream sectors the
    // directory is sector 8, and one table sector with room for 128 entries covers the 10 sectors
    // in use.
    explicit Plan(quint32 stream_sectors) : directory(stream_sectors) {
        while (table_sectors * numbers_per_sector < list() + list_sectors) {
            ++table_sectors;
            // Each list sector holds 127 numbers and a link, so the 110th table sector is the
            // first to need one.
            list_sectors = sectors_for(std::max(table_sectors, listed_in_header) - listed_in_header,
                                       numbers_per_sector - 1);
        }
    }

    quint32 table() const { return directory + 1; }
    quint32 list() const { return table() + table_sectors; }
    /// `count` entries of the list of the table's sectors.
    QByteArray listed(quint32 first, quint32 count) const {
        QByteArray bytes;
        for (quint32 index = first; index < first + count; ++index)
            bytes += packed(index < table_sectors ? table() + index : none);
        return bytes;
    }

    quint32 directory;
    quint32 table_sectors = 0;
    quint32 list_sectors = 0;
};

// Comes to exactly 512 bytes: 44 fixed, 8 numbers of four bytes, and 109 list entries. Sector 0
// begins right after it and is not the header.
QByteArray header(const Plan& plan) {
    // The signature, an empty class id, version 3.62, the byte order and the two sector sizes.
    const QByteArray fixed = QByteArray::fromHex("d0cf11e0a1b11ae1") + QByteArray(16, 0) +
                             QByteArray::fromHex("3e000300feff09000600") + QByteArray(10, 0);
    return fixed +
           packed(plan.table_sectors, plan.directory, quint32(0), shortest_stream, end_of_chain, quint32(0),
                  plan.list_sectors > 0 ? plan.list() : end_of_chain, plan.list_sectors) +
           plan.listed(0, listed_in_header);
}

QByteArray allocation_table(const Plan& plan) {
    QByteArray table;
    // The stream fills the sectors from 0 in one run, so each entry names the next. For 8 sectors
    // these are 1 to 7, followed by the end of the stream's chain and that of the directory.
    for (quint32 next = 1; next < plan.directory; ++next)
        table += packed(next);
    table += packed(end_of_chain, end_of_chain) + packed(table_sector).repeated(plan.table_sectors) +
             packed(list_sector).repeated(plan.list_sectors);
    // Filling with 0xff bytes makes each unused entry read as `none`.
    return table.leftJustified(plan.table_sectors * sector_size, char(none));
}

} // namespace

QByteArray compound_file(const QString& stream_name, const QByteArray& stream) {
    // A shorter stream is padded with zeros, and the padded size is the one recorded. The smallest
    // file is 512 + 4096 + 512 + 512 = 5632 bytes.
    const quint32 size = std::max<quint32>(stream.size(), shortest_stream);
    const Plan plan(sectors_for(size, sector_size));
    QByteArray file = header(plan) + stream.leftJustified(plan.directory * sector_size, 0);
    // The order matters: the root names entry 1 as its child, which is the stream.
    file += directory_entry("Root Entry", EntryKind::Root, 1, end_of_chain, 0) +
            directory_entry(stream_name, EntryKind::Stream, none, 0, size) +
            directory_entry({}, EntryKind::Unused, none, 0, 0).repeated(2);
    file += allocation_table(plan);
    for (quint32 index = 0; index < plan.list_sectors; ++index)
        file += plan.listed(listed_in_header + index * (numbers_per_sector - 1), numbers_per_sector - 1) +
                packed(index + 1 < plan.list_sectors ? plan.list() + index + 1 : end_of_chain);
    return file;
}

} // namespace riri::dw

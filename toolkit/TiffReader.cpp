/*
 * Decodes a narrow kind of little-endian TIFF into a premultiplied ARGB QImage: 8-bit RGBA samples
 * in chunky order, uncompressed or LZW, top-left orientation, no predictor. Reader bounds-checks
 * every read, readEntry turns the tags wanted into lists of numbers, and decodeLzw expands each
 * strip into one sample buffer, which must come to exactly width × 4 × height bytes. Anything else
 * yields a null image.
 */
#include "TiffReader.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace tk {

namespace {

// The span of this enum, 256 to 338, sizes the entry table in readSimpleTiff; tags outside it are
// skipped.
enum Tag : std::uint16_t
{
    ImageWidth = 256,
    ImageLength = 257,
    BitsPerSample = 258,
    Compression = 259,
    Photometric = 262,
    StripOffsets = 273,
    Orientation = 274,
    SamplesPerPixel = 277,
    RowsPerStrip = 278,
    StripByteCounts = 279,
    PlanarConfig = 284,
    Predictor = 317,
    ExtraSamples = 338,
};

// Little-endian reads with bounds checks; it keeps a pointer into the QByteArray, which must
// outlive it.
class Reader
{
public:
    explicit Reader(const QByteArray& data)
        : m_data(reinterpret_cast<const std::uint8_t*>(data.constData()))
        , m_size(std::size_t(data.size()))
    { }

    std::optional<std::uint32_t> u16(std::size_t at) const
    {
        if (at + 2 > m_size)
            return std::nullopt;
        return std::uint32_t(m_data[at] | m_data[at + 1] << 8);
    }

    std::optional<std::uint32_t> u32(std::size_t at) const
    {
        if (at + 4 > m_size)
            return std::nullopt;
        return std::uint32_t(m_data[at]) | std::uint32_t(m_data[at + 1]) << 8
            | std::uint32_t(m_data[at + 2]) << 16 | std::uint32_t(m_data[at + 3]) << 24;
    }

    const std::uint8_t* bytes(std::size_t at, std::size_t count) const
    {
        // Compares count against the room left rather than adding at and count, so a huge count
        // cannot wrap past the check.
        return at <= m_size && count <= m_size - at ? m_data + at : nullptr;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
};

// One directory entry: its values as unsigned numbers (SHORT or LONG only).
struct Entry
{
    std::vector<std::uint32_t> values;
};

std::optional<Entry> readEntry(const Reader& in, std::size_t at)
{
    // A 12-byte entry holds the tag at 0, the type at 2 and the count at 4; at 8 it holds either
    // the values or their offset.
    const auto type = in.u16(at + 2);
    const auto count = in.u32(at + 4);
    if (!type || !count || *count == 0 || *count > 65536)
        return std::nullopt;
    // TIFF type 3 is SHORT and 4 is LONG; an entry of any other type is refused.
    const std::size_t width = *type == 3 ? 2 : *type == 4 ? 4 : 0;
    if (width == 0)
        return std::nullopt;
    std::size_t from = at + 8;
    // Values that fit in four bytes sit inline. Two SHORTs do; three SHORTs take 6 bytes and are
    // read from the offset.
    if (width * *count > 4) {
        const auto offset = in.u32(at + 8);
        if (!offset)
            return std::nullopt;
        from = *offset;
    }
    Entry entry;
    entry.values.reserve(*count);
    for (std::uint32_t i = 0; i < *count; ++i) {
        const auto value = width == 2 ? in.u16(from + i * 2) : in.u32(from + i * 4);
        if (!value)
            return std::nullopt;
        entry.values.push_back(*value);
    }
    return entry;
}

// TIFF's LZW: codes of 9 to 12 bits, most significant bit first, the width growing one
// code early. Appends to out; false on a malformed stream or one that overruns the strip.
bool decodeLzw(
    const std::uint8_t* in, std::size_t size, std::vector<std::uint8_t>& out, std::size_t limit)
{
    constexpr int Clear = 256;
    constexpr int End = 257;
    // The string table: each code is its prefix code plus one suffix byte, with its first byte and
    // length kept so put can write a string back to front in one pass.
    std::array<std::uint16_t, 4096> prefix{};
    std::array<std::uint8_t, 4096> suffix{};
    std::array<std::uint8_t, 4096> first{};
    std::array<std::uint16_t, 4096> length{};
    for (int i = 0; i < 256; ++i) {
        suffix[i] = first[i] = std::uint8_t(i);
        length[i] = 1;
    }
    const auto put = [&](int code) {
        const std::size_t start = out.size();
        const std::size_t end = start + length[code];
        if (end > limit)
            return false;
        out.resize(end);
        for (std::size_t at = end; at-- > start;) {
            out[at] = suffix[code];
            code = prefix[code];
        }
        return true;
    };

    int width = 9;
    int next = 258;
    int previous = -1;
    std::size_t bit = 0;
    // Stops once fewer than width bits remain; the padding bits at the end are dropped and the
    // strip counts as ended.
    while (bit + width <= size * 8) {
        int code = 0;
        for (int i = 0; i < width; ++i, ++bit)
            code = code << 1 | (in[bit / 8] >> (7 - bit % 8) & 1);
        if (code == End)
            return true;
        if (code == Clear) {
            width = 9;
            next = 258;
            previous = -1;
            continue;
        }
        // After a Clear, the first code must be a literal byte, and it adds no table entry.
        if (previous < 0) {
            if (code > 255 || !put(code))
                return false;
            previous = code;
            continue;
        }
        // A code beyond next cannot be known yet, and a table of 4096 entries takes no more.
        if (code > next || next >= 4096)
            return false;
        prefix[next] = std::uint16_t(previous);
        first[next] = first[previous];
        length[next] = std::uint16_t(length[previous] + 1);
        // A code equal to next names the entry being made: its string is the previous one plus the
        // previous one's first byte.
        suffix[next] = code == next ? first[previous] : first[code];
        if (!put(code))
            return false;
        ++next;
        // The width grows one code early, when next reaches 511, 1023 or 2047; at 511, for
        // example, codes go from 9 to 10 bits.
        if (next >= (1 << width) - 1 && width < 12)
            ++width;
        previous = code;
    }
    return true;
}

std::optional<std::uint32_t> single(const std::optional<Entry>& entry)
{
    if (!entry || entry->values.size() != 1)
        return std::nullopt;
    return entry->values.front();
}

} // namespace

QImage readSimpleTiff(const QByteArray& data)
{
    const Reader in(data);
    // Only the "II" byte order with the number 42 is taken.
    if (data.size() < 8 || data[0] != 'I' || data[1] != 'I' || in.u16(2) != 42u)
        return {};
    const auto directory = in.u32(4);
    const auto count = directory ? in.u16(*directory) : std::nullopt;
    if (!count)
        return {};
    // One slot per tag, indexed by tag − 256. An entry of a wrong type or with a bad count stays
    // empty.
    std::optional<Entry> entries[ExtraSamples + 1 - ImageWidth];
    for (std::uint32_t i = 0; i < *count; ++i) {
        const std::size_t at = *directory + 2 + i * 12;
        const auto tag = in.u16(at);
        if (!tag)
            return {};
        if (*tag < ImageWidth || *tag > ExtraSamples)
            continue;
        entries[*tag - ImageWidth] = readEntry(in, at);
    }
    const auto entry
        = [&](Tag tag) -> const std::optional<Entry>& { return entries[tag - ImageWidth]; };
    const auto width = single(entry(ImageWidth));
    const auto height = single(entry(ImageLength));
    const auto compression = single(entry(Compression));
    const auto extra = single(entry(ExtraSamples));
    // Absent optional tags take the TIFF defaults: 1 for orientation, planar configuration and
    // predictor, and one strip for the whole height. A tag present with more than one value fails
    // the checks below.
    const auto orientation = entry(Orientation) ? single(entry(Orientation)) : 1u;
    const auto planar = entry(PlanarConfig) ? single(entry(PlanarConfig)) : 1u;
    const auto predictor = entry(Predictor) ? single(entry(Predictor)) : 1u;
    const auto rowsPerStrip = entry(RowsPerStrip) ? single(entry(RowsPerStrip)) : height;
    // Photometric 2 is RGB; four 8-bit samples make RGBA, the fourth being alpha.
    const bool eightBitRgba = entry(BitsPerSample)
        && entry(BitsPerSample)->values == std::vector<std::uint32_t>{8, 8, 8, 8}
        && single(entry(SamplesPerPixel)) == 4u && single(entry(Photometric)) == 2u;
    // Compression 1 is none and 5 is LZW. ExtraSamples 1 is associated alpha and 2 unassociated.
    // The 16384 cap bounds the buffer at 1 GiB.
    if (!width || !height || *width == 0 || *height == 0 || *width > 16384 || *height > 16384
        || !eightBitRgba || !(compression == 1u || compression == 5u)
        || !(extra == 1u || extra == 2u) || orientation != 1u || planar != 1u || predictor != 1u
        || !rowsPerStrip || *rowsPerStrip == 0 || !entry(StripOffsets) || !entry(StripByteCounts))
        return {};
    const std::vector<std::uint32_t>& offsets = entry(StripOffsets)->values;
    const std::vector<std::uint32_t>& sizes = entry(StripByteCounts)->values;
    // Strips round up: 100 rows at 30 per strip make 4 strips, the last holding 10 rows.
    const std::size_t strips = (*height + *rowsPerStrip - 1) / *rowsPerStrip;
    if (offsets.size() != strips || sizes.size() != strips)
        return {};

    const std::size_t rowBytes = std::size_t(*width) * 4;
    const std::size_t total = rowBytes * *height;
    std::vector<std::uint8_t> samples;
    samples.reserve(total);
    for (std::size_t strip = 0; strip < strips; ++strip) {
        const std::uint8_t* bytes = in.bytes(offsets[strip], sizes[strip]);
        if (!bytes)
            return {};
        const std::size_t rows
            = std::min<std::size_t>(*rowsPerStrip, *height - strip * *rowsPerStrip);
        // limit is where this strip's rows end in samples; decodeLzw may not pass it, and the
        // check below requires it to be reached exactly.
        const std::size_t limit = samples.size() + rows * rowBytes;
        if (compression == 1u) {
            if (sizes[strip] < rows * rowBytes)
                return {};
            samples.insert(samples.end(), bytes, bytes + rows * rowBytes);
        } else if (!decodeLzw(bytes, sizes[strip], samples, limit)) {
            return {};
        }
        if (samples.size() != limit)
            return {};
    }

    // As libtiff's RGBA reading gives it to Qt: alpha multiplied in, rounded to nearest.
    QImage image(int(*width), int(*height), QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    // Associated alpha passes through. Unassociated alpha is multiplied in and rounded: value 200
    // at alpha 128 gives (25600 + 127) / 255 = 100.
    const bool unassociated = extra == 2u;
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        const std::uint8_t* source = samples.data() + std::size_t(y) * rowBytes;
        for (int x = 0; x < image.width(); ++x, source += 4) {
            const std::uint32_t a = source[3];
            const auto scale = [&](std::uint32_t value) {
                return unassociated ? (value * a + 127) / 255 : value;
            };
            line[x] = a << 24 | scale(source[0]) << 16 | scale(source[1]) << 8 | scale(source[2]);
        }
    }
    return image;
}

} // namespace tk

// vantrell-draw-pictures: draws every picture the program carries and writes them, with the
// icons and a contact sheet of all the art, under the given repository root. The output is the
// same, byte for byte, on every run.

#include "bmp_writer.h"
#include "catalogue.h"
#include "contact_sheet.h"
#include "icon.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using pictures::Canvas;

void writeFile(const fs::path& path, const std::vector<std::uint8_t>& bytes)
{
    // The stream doesn't create directories, so the parents have to exist before it opens.
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open leaves the stream in a failed state, so this test covers it as well as a
    // failed write.
    if (!out)
        throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::uint8_t> encodePng(QImage image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        throw std::runtime_error("cannot encode a PNG");
    // The iterators point to char, which selects the vector's range constructor and copies the
    // encoded bytes out before the local array goes.
    return {bytes.begin(), bytes.end()};
}

QImage withTransparency(const pictures::Icon& icon)
{
    // The conversion has to come first: the pixels need an alpha channel, and setPixel takes a
    // colour value only in a format without a palette.
    QImage image = icon.picture.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (!icon.opaque.at(x, y))
                image.setPixel(x, y, qRgba(0, 0, 0, 0));
    return image;
}

} // namespace

// Exits with 2 on a wrong argument count, 1 when an exception stops the work and 0 on success.
// Files written before an exception stay in place.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "Usage: vantrell-draw-pictures REPOSITORY-ROOT\n"
                     "Writes resources/bitmaps/*.bmp, resources/logo.bmp, resources/icons/ and\n"
                     "docs/contact-sheet.png under the given root.\n";
        return 2;
    }
    try {
        const fs::path root = argv[1];
        const std::vector<pictures::Bitmap> bitmaps = pictures::allBitmaps();
        for (const auto& b : bitmaps)
            writeFile(root / b.file, pictures::encodeBmp(b.picture, b.bitsPerPixel));

        // Kept beyond the loop because the contact sheet shows the icons again and its items point
        // to their masks.
        std::vector<pictures::Icon> icons;
        for (int size : pictures::IconSizes) {
            icons.push_back(pictures::drawIcon(size));
            const std::string n = std::to_string(size);
            // Size 16, for example, goes to resources/icons/hicolor/16x16/apps/vantrell.png.
            writeFile(root / "resources/icons/hicolor" / (n + "x" + n) / "apps/vantrell.png",
                      encodePng(withTransparency(icons.back())));
        }
        writeFile(root / "resources/icons/vantrell.ico", pictures::encodeIco(pictures::drawIcon(32)));

        // Comes last, as it needs the complete list of icons.
        writeFile(root / "docs/contact-sheet.png", encodePng(pictures::drawContactSheet(bitmaps, icons).toImage()));
    } catch (const std::exception& e) {
        std::cerr << "vantrell-draw-pictures: " << e.what() << '\n';
        return 1;
    }
    return 0;
}

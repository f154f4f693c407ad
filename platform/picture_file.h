#pragma once

#include <QImage>
#include <QString>

// Writes the picture as a PNG file the safe way maze files are saved: into a temporary file that
// replaces the old one only once it is complete. Throws an error that names the file and the
// reason when it cannot be written.
void SavePictureToFile(const QImage& picture, const QString& fileName);

/*
 * Builds a resource path from the name and reads it explicitly as BMP.
 */
#include "platform/resource_bitmap.h"

QImage LoadBitmapResource(const QString& name)
{
    if (name.isEmpty())
        return {};
    return QImage(QStringLiteral(":/bitmaps/") + name, "BMP");
}

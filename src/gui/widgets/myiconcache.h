#pragma once

#include <QIcon>

class QString;

// Icons by path, each made once per run and then shared (QIcon is implicitly
// shared). Resources never change while the program runs.
namespace MyIconCache {

// The same icon as QIcon(path).
QIcon icon(const QString& path);

} // namespace MyIconCache

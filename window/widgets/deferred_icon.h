#pragma once

#include <QIcon>

#include <functional>

// An icon that is read only when something first asks for it: its size, a
// picture of it, or whether it is empty. For icons the toolkit makes with a
// widget but draws only in rare cases, such as the button a menu bar shows
// when its menus do not fit: reading their picture files at start-up costs
// time for nothing.
QIcon DeferredIcon(std::function<QIcon()> read);

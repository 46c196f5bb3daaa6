// The application icon "MAINICON": one picture in six sizes.
#pragma once

#include <QIcon>

namespace oscivant {

QIcon MainIcon();

}  // namespace oscivant

// JSON documents as text.
#pragma once

#include <QByteArray>
#include <QJsonObject>

namespace oscivant::output {

// The object indented, with an empty array written as [] and an empty
// object as {} (Qt's writer breaks them over two lines).
QByteArray IndentedJson(const QJsonObject& root);

}  // namespace oscivant::output

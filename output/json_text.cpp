#include "output/json_text.h"

#include <QJsonDocument>

namespace oscivant::output {

QByteArray IndentedJson(const QJsonObject& root) {
  const QByteArray text = QJsonDocument(root).toJson(QJsonDocument::Indented);
  // A string cannot hold a raw line break, so '[', a line break and blanks
  // up to ']' are always an empty array (and the same with braces an empty
  // object).
  QByteArray out;
  out.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '[' && text[i] != '{') continue;
    const char close = text[i] == '[' ? ']' : '}';
    qsizetype j = i + 1;
    if (j >= text.size() || text[j] != '\n') continue;
    while (j < text.size() && (text[j] == '\n' || text[j] == ' ')) ++j;
    if (j < text.size() && text[j] == close) {
      out += close;
      i = j;
    }
  }
  return out;
}

}  // namespace oscivant::output

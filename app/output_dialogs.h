// The save and print dialogs of the chart's menu behind an interface, so
// tests can answer them without anything on screen.
#pragma once

#include <QString>
#include <optional>
#include <vector>

class QPagedPaintDevice;
class QWidget;

namespace oscivant {

// One choice of a save dialog: "PNG image (*.png)", the extension "png", and
// the name suggested while it is chosen (a folder and a file name).
struct SaveFilter {
  QString label;
  QString extension;
  QString suggestedPath;
};

struct SaveAnswer {
  QString path;    // as the user left it, extension or not
  int filter = 0;  // index into the filters offered
};

class OutputDialogs {
 public:
  virtual ~OutputDialogs() = default;
  // A modal save dialog opened on filters[initial]; nullopt when cancelled.
  virtual std::optional<SaveAnswer> AskSaveName(QWidget* parent, const QString& title,
                                                const std::vector<SaveFilter>& filters,
                                                int initial) = 0;
  // The platform's modal print dialog on printer, a QPrinter of the print
  // module; false when cancelled.
  virtual bool AskPrinter(QWidget* parent, QPagedPaintDevice& printer) = 0;
};

// Qt's own save dialog (it keeps nothing beyond the process, where the
// desktop's would record the file among its recent ones) and QPrintDialog.
OutputDialogs& DefaultOutputDialogs();

}  // namespace oscivant

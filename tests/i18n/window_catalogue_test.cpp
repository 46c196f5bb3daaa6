// The window's words follow the started language: a form text, a dialog's
// text and a menu entry from a fixture catalogue, and English again without.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "app/biorhythm_u1.h"
#include "app/chart_commands.h"
#include "app/translator.h"
#include "calc/birth_date.h"
#include "calc/calculate.h"
#include "calc/clock.h"
#include "tests/support/build_tree_language.h"
#include "tests/support/window_seams.h"
#include "ui_biorhythm_u1.h"

namespace oscivant::tests {
namespace {

struct Shown {
  QString button;
  QString errorTitle;
  QString errorText;
  QString copyAction;
};

// A window as started, with an invalid date calculated.
Shown ShowWindow() {
  const FixedClock clock({2025, 8, 15});
  RecordingDialogs dialogs;
  RecordingOpener opener;
  ScriptedOutputDialogs outputs;
  TfBiorhythm window(clock, dialogs, opener, outputs);
  Shown shown;
  shown.button = window.controls().btCalculate->text();
  window.controls().edBirthDateYour->setText(QStringLiteral("31/02/1990"));
  window.btCalculateClick(window.controls().btCalculate);
  if (!dialogs.shown.empty()) {
    shown.errorTitle = dialogs.shown.front().title;
    shown.errorText = dialogs.shown.front().text;
  }
  for (QAction* action : window.actions()) {
    if (action->shortcut() == QKeySequence(QKeySequence::Copy)) shown.copyAction = action->text();
  }
  return shown;
}

class WindowLanguage : public ::testing::Test {
 protected:
  void TearDown() override { StartTranslation("", ""); }
};

TEST_F(WindowLanguage, FormDialogAndMenuTextsComeFromTheCatalogue) {
  StartLanguage("de", OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  const Shown german = ShowWindow();
  EXPECT_EQ(german.button, QStringLiteral("Berechnen"));
  EXPECT_EQ(german.errorText, QStringLiteral("Das Geburtsdatum ist nicht gültig!"));
  // What the catalogue lacks stays English.
  EXPECT_EQ(german.errorTitle,
            QString::fromUtf8(kDateErrorCaption.data(), kDateErrorCaption.size()));
  EXPECT_EQ(german.copyAction, QStringLiteral("Diagramm kopieren"));
}

// A suggested name is the catalogue's, made fit for a folder: no "/", no
// backslash, no control character, not hidden; a translation that lost the
// day gives the English name, as does English itself.
TEST_F(WindowLanguage, SuggestedFileNamesAreTheCataloguesMadeSafe) {
  const QString day = QStringLiteral("2025-08-15");
  StartLanguage("de", OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  EXPECT_EQ(SuggestedFileName(kChartFileName, day), "Bio-Rhythmus-Diagramm-2025-08-15");
  EXPECT_EQ(SuggestedFileName(kCalendarFileName, day), "critical-days-2025-08-15");
  StartTranslation("", "");
  EXPECT_EQ(SuggestedFileName(kChartFileName, day), "biorhythm-2025-08-15");
  EXPECT_EQ(SuggestedFileName(kCalendarFileName, day), "critical-days-2025-08-15");
}

// Qt's own words (a dialog's standard buttons) come from Debian's Qt
// translations, which our catalogue's translator leaves them to.
TEST_F(WindowLanguage, QtsOwnWordsComeFromQtsTranslations) {
  StartLanguage("de", OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
  // Whether the letters are marked (&) depends on the platform theme.
  EXPECT_EQ(buttons.button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
  EXPECT_EQ(buttons.button(QDialogButtonBox::Save)->text().remove('&'), "Speichern");
}

TEST_F(WindowLanguage, EnglishWithoutALanguageEvenWithTranslatorsInstalled) {
  StartLanguage("de", OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  StartTranslation("", OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  const Shown english = ShowWindow();
  EXPECT_EQ(english.button, QStringLiteral("Calculate"));
  EXPECT_EQ(english.errorTitle, QStringLiteral("Date error"));
  EXPECT_EQ(english.errorText, QString::fromUtf8(kDateErrorText.data(), kDateErrorText.size()));
  EXPECT_EQ(english.copyAction, QString::fromUtf8(kCopyChartText));
}

// Run by ctest under LC_ALL=C, POSIX and LANG=en_US.UTF-8 with German in
// LANGUAGE as well, against a folder with a German catalogue: the desktop's
// language is chosen as at start-up, and the window stays English.
TEST_F(WindowLanguage, EnglishLocalesKeepTheEnglishWindow) {
  if (qEnvironmentVariableIsEmpty("OSCIVANT_TEST_ENGLISH_LOCALE")) GTEST_SKIP() << "run by ctest";
  StartDesktopTranslation(OSCIVANT_WINDOW_FIXTURE_LOCALE_FOLDER);
  InstallTranslators();
  EXPECT_EQ(CurrentLanguage(), "");
  const Shown english = ShowWindow();
  EXPECT_EQ(english.button, QStringLiteral("Calculate"));
  EXPECT_EQ(english.errorText, QString::fromUtf8(kDateErrorText.data(), kDateErrorText.size()));
  EXPECT_EQ(english.copyAction, QString::fromUtf8(kCopyChartText));
}

}  // namespace
}  // namespace oscivant::tests

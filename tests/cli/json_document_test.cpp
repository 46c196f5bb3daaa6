// The JSON documents are written without Qt but must keep the bytes they had
// when QJsonDocument wrote them (Indented): the layout, the escaping and,
// above all, the numbers, where the JSON library's own shortest form differs
// from Qt's for about 3 in 10 000 cycle values and a few per cent of
// arbitrary doubles. Each case is checked against QJsonDocument itself.
#include "output/json_document.h"

#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "calc/cycles.h"

namespace oscivant::output {
namespace {

std::string QtText(const QJsonDocument& document) {
  return document.toJson(QJsonDocument::Indented).toStdString();
}

// Every double in the documents is a cycle value; others are the general case.
std::vector<double> SampleDoubles() {
  std::vector<double> values;
  for (const char* cycle : {"Physical", "Intellectual", "Emotional"})
    for (std::int32_t day = -40000; day <= 400000; ++day) values.push_back(CycleValue(cycle, day));
  std::mt19937_64 random(20251225);
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    double value;
    std::memcpy(&value, &bits, sizeof value);
    if (std::isfinite(value)) values.push_back(value);
  }
  std::uniform_real_distribution<double> mantissa(-10, 10);
  for (int exponent = -30; exponent <= 30; ++exponent) {
    for (int i = 0; i < 2000; ++i) values.push_back(mantissa(random) * std::pow(10.0, exponent));
    for (int whole = 1; whole <= 120; ++whole) values.push_back(whole * std::pow(10.0, exponent));
  }
  for (double edge : {0.0, -0.0, 1.0, -1.0, 9007199254740991.0, 9007199254740992.0,
                      9007199254740994.0, 1e300, -1e-300, std::numeric_limits<double>::denorm_min(),
                      std::numeric_limits<double>::max(), std::numeric_limits<double>::min()})
    values.push_back(edge);
  return values;
}

TEST(JsonDocument, EveryDoubleAsQtWritesIt) {
  const std::vector<double> values = SampleDoubles();
  constexpr std::size_t kChunk = 50000;
  std::size_t differing = 0;
  for (std::size_t start = 0; start < values.size(); start += kChunk) {
    QJsonArray qt;
    Json ours = Json::array();
    for (std::size_t i = start; i < std::min(values.size(), start + kChunk); ++i) {
      qt.append(values[i]);
      ours.push_back(values[i]);
    }
    if (JsonDocument(ours) == QtText(QJsonDocument(qt))) continue;
    // Name the values, not just the chunk.
    for (std::size_t i = start; i < std::min(values.size(), start + kChunk); ++i) {
      const std::string expected = QtText(QJsonDocument(QJsonArray{values[i]}));
      const std::string got = JsonDocument(Json::array({values[i]}));
      if (got != expected && ++differing <= 10)
        ADD_FAILURE() << std::hexfloat << values[i] << ": Qt " << expected << " ours " << got;
    }
  }
  EXPECT_EQ(differing, 0U) << "of " << values.size() << " values";
}

// Cases that the library's Grisu2 form gets differently, and where the two
// notations meet, as readable figures.
TEST(JsonDocument, NumbersShortestFixedUnlessTheExponentFormIsShorter) {
  const struct {
    double value;
    const char* text;
  } cases[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {3.0, "3"},
      {-1.0, "-1"},
      {0.5, "0.5"},
      {-0.99767241216092994, "-0.99767241216093"},         // Grisu2: ...09299
      {0.39834638217826013, "0.3983463821782601"},         // Grisu2: 17 digits
      {4.0859019148150747e-05, "4.0859019148150747e-05"},  // Grisu2: ...746e-05
      {0.001, "0.001"},
      {0.0001, "1e-04"},
      {0.00012, "0.00012"},
      {0.000012, "1.2e-05"},
      {100000.0, "100000"},
      {1e16, "1e+16"},
      {1.5e300, "1.5e+300"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(JsonNumber(c.value), c.text) << std::hexfloat << c.value;
    EXPECT_EQ(JsonDocument(Json::array({c.value})), QtText(QJsonDocument(QJsonArray{c.value})));
  }
}

TEST(JsonDocument, StringsEscapedAsQtEscapesThem) {
  QJsonObject qt;
  Json ours = Json::object();
  for (int c = 0; c < 0x80; ++c) {
    const std::string text = "a" + std::string(1, static_cast<char>(c)) + "b";
    const std::string key = "k" + std::to_string(1000 + c);
    qt.insert(QString::fromStdString(key), QString::fromStdString(text));
    ours[key] = text;
  }
  for (const char* text : {"", "caf\xc3\xa9", "\xe6\x97\xa5\xe6\x9c\xac", "\xf0\x9f\x8c\x99",
                           "\t1/05/1990", "\"quoted\" \\ back/slash"}) {
    const std::string key = std::string("u") + text;
    qt.insert(QString::fromStdString(key), QString::fromStdString(text));
    ours[key] = text;
  }
  EXPECT_EQ(JsonDocument(ours), QtText(QJsonDocument(qt)));
}

TEST(JsonDocument, LayoutOfNestedEmptyAndScalarValuesAsQtLaysItOut) {
  const QJsonObject qt{
      {"empty_array", QJsonArray{}},
      {"empty_object", QJsonObject{}},
      {"nothing", QJsonValue()},
      {"yes", true},
      {"no", false},
      {"big", static_cast<qint64>(std::numeric_limits<std::int64_t>::max())},
      {"small", static_cast<qint64>(std::numeric_limits<std::int64_t>::min())},
      {"nested",
       QJsonArray{QJsonArray{1, 2}, QJsonObject{{"b", QJsonArray{}}, {"a", 0.25}}, QJsonArray{}}},
      {"B", "upper case sorts first"},
      {"_", "underscore after upper case"},
  };
  const Json ours{
      {"empty_array", Json::array()},
      {"empty_object", Json::object()},
      {"nothing", nullptr},
      {"yes", true},
      {"no", false},
      {"big", std::numeric_limits<std::int64_t>::max()},
      {"small", std::numeric_limits<std::int64_t>::min()},
      {"nested",
       Json::array({Json::array({1, 2}), Json{{"b", Json::array()}, {"a", 0.25}}, Json::array()})},
      {"B", "upper case sorts first"},
      {"_", "underscore after upper case"},
  };
  // As Qt lays it out, but an empty array or object on one line.
  std::string qtText = QtText(QJsonDocument(qt));
  for (const auto& [open, close] : {std::pair{"[\n", ']'}, std::pair{"{\n", '}'}}) {
    for (std::size_t at = qtText.find(open); at != std::string::npos;
         at = qtText.find(open, at + 1)) {
      const std::size_t next = qtText.find_first_not_of(' ', at + 2);
      if (next != std::string::npos && qtText[next] == close)
        qtText.replace(at + 1, next - at - 1, "");
    }
  }
  EXPECT_EQ(JsonDocument(ours), qtText);
  EXPECT_NE(JsonDocument(ours).find("    \"empty_array\": [],\n    \"empty_object\": {},\n"),
            std::string::npos);
  EXPECT_EQ(JsonDocument(Json::array()), "[]\n");
  EXPECT_EQ(JsonDocument(Json::object()), "{}\n");
}

}  // namespace
}  // namespace oscivant::output

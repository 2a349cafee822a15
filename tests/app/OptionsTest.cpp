// The command line: every value that cannot be right is refused with one line naming its option.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/Options.h"

namespace {

// Builds command lines, runs them through app::ParseOptions, and checks the refusals, the help
// text and the values that are accepted. Parse puts a program name in front and hands over
// pointers into its own copy of the strings, so the insertion has to come before the pointers are
// collected. It returns the options whatever the outcome; callers look at ok and error first.
app::Options Parse(std::vector<std::string> args, std::string* error, bool* ok) {
  args.insert(args.begin(), "skewers");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  app::Options options;
  *ok = app::ParseOptions(static_cast<int>(argv.size()), argv.data(), options, *error);
  return options;
}

TEST(OptionsTest, ValuesThatCannotBeRightAreRefusedNamingTheOption) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  const std::vector<std::vector<std::string>> refused = {
      {"--data-dir", ""},
      {"--data-dir="},
      {"--package-dir", ""},
      {"--seed", "-5"},
      {"--seed", "18446744073709551616"},  // 2^64
      {"--seed", "99999999999999999999999"},
      {"--seed", "12abc"},
      {"--script", folder},
      {"--script", ""},
      {"--script", folder + "/no-such-script.txt"},
      {"--", "--headless"},  // nothing follows the end of the options
      {"--window", "99999999999x960"},
      {"--window", "540x"},
      {"--window", "540x960x"},
  };
  for (const auto& args : refused) {
    SCOPED_TRACE(args[0] + " " + (args.size() > 1 ? args[1] : ""));
    std::string error;
    bool ok = true;
    Parse(args, &error, &ok);
    EXPECT_FALSE(ok);
    // An argument such as "--data-dir=" is cut to "--data-dir"; without an equals sign, find gives
    // npos and substr keeps the whole argument.
    const std::string option = args[0].substr(0, args[0].find('='));
    EXPECT_EQ(error.rfind(option + " ", 0), 0u) << error;
  }
}

TEST(OptionsTest, HelpGivesEveryOptionItsDefault) {
  const std::string& help = app::UsageText();
  for (const char* line : {"--headless", "--script", "--replay", "--date", "--render", "--scene", "--seed", "--lang",
                           "--data-dir", "--package-dir", "--offline", "--ads", "--window", "--fullscreen"}) {
    SCOPED_TRACE(line);
    // The blanks on both sides make this match an option's own entry rather than a mention in
    // running text or a longer name.
    const auto at = help.find(std::string("  ") + line + " ");
    ASSERT_NE(at, std::string::npos);
    // For the last option next is npos, and the substr below then runs to the end of the help.
    const auto next = help.find("\n  --", at + 1);
    EXPECT_NE(help.substr(at, next - at).find("(default: "), std::string::npos);
  }
  EXPECT_NE(help.find("(default: 540x960)"), std::string::npos);
  EXPECT_NE(help.find("(default: ok)"), std::string::npos);
}

TEST(OptionsTest, GoodValuesAreTaken) {
  std::string error;
  bool ok = false;
  // The seed is 2^64 - 1, the largest that fits, one below the value refused above. The capital X
  // and a closing "--" with nothing after it are accepted too.
  const auto o = Parse(
      {"--seed", "18446744073709551615", "--window", "540X960", "--script", "-", "--data-dir", "d", "--"}, &error, &ok);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(o.seed, 18446744073709551615ull);
  EXPECT_EQ(o.windowW, 540);
  EXPECT_EQ(o.windowH, 960);
  EXPECT_EQ(o.script, "-");
  EXPECT_EQ(o.dataDir, "d");
}

}  // namespace

#pragma once
// Texts in Chinese or English. Every caller names a text by its Chinese wording; when the game
// does not speak Chinese the wording is looked up in the English table. The language is the
// player's choice in the settings, or, by default, the device's; both are read anew at every
// lookup.
#include <map>
#include <memory>
#include <string>

namespace services {

class QX03LanguageManager {
 public:
  static QX03LanguageManager* Instance();

  // Chinese wording → English text.
  std::map<std::string, std::string> ch2enDataAry;

  QX03LanguageManager();

  // The text for `key`, followed by `otherStr` (never translated) when it is not empty. A key
  // missing from the table reads ">>>key<<<" under English.
  std::string GetString(const std::string& key, const std::string& otherStr = "") const;

  // The settings' language when the player chose one; else the device's: Chinese, or Simplified
  // Chinese, and every other language (Traditional Chinese too) is English.
  static bool IsChinese();

 private:
  static inline std::unique_ptr<QX03LanguageManager> instance_;
};

}  // namespace services

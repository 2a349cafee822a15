#pragma once
// Texts in Chinese or English. Every caller names a text by its Chinese wording; when the device
// does not count as Chinese the wording is looked up in the English table. The system language
// is read anew at every lookup.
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

  // Chinese, or Simplified Chinese; every other language (Traditional Chinese too) is English.
  static bool IsChinese();

 private:
  static inline std::unique_ptr<QX03LanguageManager> instance_;
};

}  // namespace services

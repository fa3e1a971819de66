// The page's decisions on outside input: where a ?data= address points or why it is refused,
// which file pairs read as data, and the message of each refusal in every shipped language.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/page_input.h"

namespace {

constexpr std::string_view Page = "http://127.0.0.1:8000/app/herosheet.html?data=x#a=1.0.0.0.0";

TEST(PageInput, DataAddressIsAFolderOfThePagesSiteOrARefusal) {
  struct TCase {
    std::string_view Page, Param, Folder, Refusal;
  };
  const TCase cases[] = {
      {Page, "", "", ""},
      {Page, "extra", "http://127.0.0.1:8000/app/extra/", ""},
      {Page, "extra/", "http://127.0.0.1:8000/app/extra/", ""},
      {Page, "../up/x", "http://127.0.0.1:8000/app/../up/x/", ""},
      {Page, "/root/d", "http://127.0.0.1:8000/root/d/", ""},
      {Page, "http://127.0.0.1:8000/d/", "http://127.0.0.1:8000/d/", ""},
      {Page, "HTTP://127.0.0.1:8000", "http://127.0.0.1:8000/", ""},
      {"https://a.example/", "d", "https://a.example/d/", ""},
      {Page, "http://127.0.0.1:8001/d/", "", DataOtherSiteKey},
      {Page, "https://127.0.0.1:8000/d/", "", DataOtherSiteKey},
      {Page, "http://127.0.0.1:8000@evil.example/", "", DataOtherSiteKey},
      {Page, "http://127.0.0.1:8000.evil.example/", "", DataOtherSiteKey},
      {Page, "//evil.example/d/", "", DataOtherSiteKey},
      {Page, "javascript:alert(1)", "", DataBadAddressKey},
      {Page, "data:text/plain,x", "", DataBadAddressKey},
      {Page, "file:///etc/", "", DataBadAddressKey},
      {Page, "http:/d", "", DataBadAddressKey},
      {Page, "/\\evil.example/", "", DataBadAddressKey},
      {Page, "java\tscript:x", "", DataBadAddressKey},
      {Page, " //evil.example/", "", DataBadAddressKey},
      {Page, "d?x=1", "", DataBadAddressKey},
      {Page, "d#x", "", DataBadAddressKey},
      {"file:///home/herosheet.html", "d", "", DataBadAddressKey},
      {"http://h/a b/x.html", "d", "", DataBadAddressKey},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::string(c.Page) + " + " + std::string(c.Param));
    TDataAddress a = CheckDataAddress(c.Page, c.Param);
    EXPECT_EQ(a.Folder, c.Folder);
    EXPECT_EQ(a.Refusal, c.Refusal);
  }
}

TEST(PageInput, DataPairOpensAndClosesABlockAndNamesAValue) {
  using namespace std::string_literals;
  struct TCase {
    std::string Choice, Array;
    bool Data;
  };
  const TCase cases[] = {
      {"-- choice 1\r\n0 a=1\r\n-- end\r\n", "a=1\r\n", true},
      {"note\r-- choice\r-- end", "a=1", true},
      {"-- choice 1\n0 a=1\n-- end\n", "a=1\n", false},
      {"-- choice 1 -- end\r\n", "a=1\r\n", false},
      {"-- choice 1\r\n0 a=1\r\n", "a=1\r\n", false},
      {"x -- choice 1\r\n-- end\r\n", "a=1\r\n", false},
      {"-- end\r\n-- choice 1\r\n", "a=1\r\n", false},
      {"-- choice 1\r\n-- end\r\n", "a 1\r\n", false},
      {"-- choice 1\r\n\0-- end\r\n"s, "a=1\r\n", false},
      {"-- choice 1\r\n-- end\r\n", "\0a=1"s, false},
      {"\0\1\2\xff"s, "\0\0=\0"s, false},
      {"", "", false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Choice);
    EXPECT_EQ(IsDataPair(c.Choice, c.Array), c.Data);
  }
}

TEST(PageInput, EveryPageMessageHasATextInEveryShippedLanguage) {
  const std::string_view keys[] = {DataMissingKey,    DataTooBigKey,    DataOtherSiteKey,
                                   DataBadAddressKey, FilesPairKey,     FilesFolderKey,
                                   FilesNotDataKey,   AnswersRefusedKey};
  for (const char* lang : {"en", "ru"}) {
    std::ifstream f(std::string(HS_SAMPLE_DATA_DIR) + "/" + lang + ".lng", std::ios::binary);
    std::stringstream text;
    text << f.rdbuf();
    for (std::string_view key : keys) {
      SCOPED_TRACE(std::string(lang) + " " + std::string(key));
      EXPECT_NE(text.str().find("\n" + std::string(key) + "|"), std::string::npos);
      // Without a language file the English text stands in.
      EXPECT_FALSE(PageMessage(key).empty());
    }
  }
  EXPECT_EQ(PageMessage("btn_clear"), "");
}

}  // namespace

/*
 * Checks EmbeddedDataAddress, which turns base64 text into a data address of the form
 * data:TYPE;base64,LETTERS. Either address or problem is filled in, never both: a refusal leaves
 * the address empty, and success leaves the problem empty.
 */
#include "render/embedded_data.h"

#include <gtest/gtest.h>

namespace pellmark {
namespace {

// Base64 text becomes a data address of its stated type when it is base64
// an encoder could have written and not longer than allowed.
TEST(EmbeddedDataTest, AddressesAndRefusals) {
  struct Case {
    const char* name;
    const char* text;
    const char* type;
    const char* address;
    // The problem is a phrase rather than a sentence, so a caller can finish its own sentence with
    // it. The material tests show "The embedded sound is not valid base64."
    const char* problem;
  };
  const Case cases[] = {
      {"white space between the letters is dropped", " SUQz\n BAAA\tAAAj ", "audio/mpeg",
       "data:audio/mpeg;base64,SUQzBAAAAAAj", ""},
      {"one padding letter", "YWI=", "video/mp4", "data:video/mp4;base64,YWI=", ""},
      {"two padding letters", "YQ==", "image/png", "data:image/png;base64,YQ==", ""},
      {"unpadded text is read as if padded", "YWI", "image/png", "data:image/png;base64,YWI", ""},
      {"no stated type takes the fallback", "YWJj", "", "data:audio/basic;base64,YWJj", ""},
      {"a type that could leave the address takes the fallback", "YWJj", "audio/x'><script>",
       "data:audio/basic;base64,YWJj", ""},
      {"a type without a slash takes the fallback", "YWJj", "mpeg", "data:audio/basic;base64,YWJj",
       ""},
      {"a stray character", "YW*j", "audio/mpeg", "", "not valid base64"},
      {"a quote cannot leave the attribute", "YW'j", "audio/mpeg", "", "not valid base64"},
      {"padding in the middle", "YQ==YWJj", "audio/mpeg", "", "not valid base64"},
      {"three padding letters", "Y===", "audio/mpeg", "", "not valid base64"},
      {"a last group of one letter", "YWJjZ", "audio/mpeg", "", "not valid base64"},
      {"padding that does not close a group", "YWJjZ=", "audio/mpeg", "", "not valid base64"},
      {"nothing at all", " \n ", "audio/mpeg", "", "not valid base64"},
      {"longer than allowed", "YWJjYWJjYWJjYWJjYWJj", "audio/mpeg", "", "too large to show here"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Every case uses the same fallback type, audio/basic, and the same limit of 16. The limit is
    // measured after white space is dropped. The first case has 18 characters but only 12 letters,
    // so it passes; the last case has 20 letters, which is over 16. A type falls back when it is
    // empty, has no slash, or carries characters such as a quote or '>'.
    const EmbeddedData data = EmbeddedDataAddress(c.text, c.type, "audio/basic", 16);
    EXPECT_EQ(data.address, c.address);
    EXPECT_EQ(data.problem, c.problem);
  }
}

}  // namespace
}  // namespace pellmark

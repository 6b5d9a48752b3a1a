#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "document/item_list.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunItems(const std::vector<std::string>& args);

const Command kItems = {
    "items", "FILE",
    "print ident TAB title of every item of the QTI file FILE, in list order",
    RunItems};
const CommandRegistration kRegistration(kItems);

int RunItems(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kItems);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  const XmlDocument& qti = doc.GetQtiDocument();
  std::string out;
  for (int item : ListedItems(qti)) {
    out += qti.Attribute(item, "ident");
    out += '\t';
    out += qti.Attribute(item, "title");
    out += '\n';
  }
  return WriteStdout(out) ? 0 : 1;
}

}  // namespace
}  // namespace pellmark::cli

#include <string>
#include <vector>

#include "cli/cli_document.h"
#include "cli/command.h"
#include "common/host.h"
#include "pages/item_address.h"
#include "document/pellmark_doc.h"

namespace pellmark::cli {
namespace {

int RunItems(const std::vector<std::string>& args);

const Command kItems = {
    "items", "FILE",
    "print address TAB title of every item of the QTI file FILE, in list "
    "order (the address is the ident, or a position for items without one "
    "of their own; preview and evaluate take it)",
    RunItems};
const CommandRegistration kRegistration(kItems);

int RunItems(const std::vector<std::string>& args) {
  if (args.size() != 1) return UsageError(kItems);
  StderrHost host;
  CPellmarkDoc doc(host);
  if (!OpenQtiFile(doc, args[0])) return 1;
  const XmlDocument& qti = doc.GetQtiDocument();
  std::string out;
  for (const ItemAddress& item : ItemAddresses(qti)) {
    out += item.address;
    out += '\t';
    out += qti.Attribute(item.block, "title");
    out += '\n';
  }
  return WriteStdout(out) ? 0 : 1;
}

}  // namespace
}  // namespace pellmark::cli

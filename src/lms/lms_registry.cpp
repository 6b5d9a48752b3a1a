#include "lms/lms_registry.h"

#include "lms/blackboard.h"
#include "lms/blackboard_package.h"
#include "lms/canvas.h"
#include "lms/canvas_package.h"
#include "lms/common_cartridge.h"
#include "lms/d2l.h"
#include "lms/d2l_package.h"
#include "lms/d2l_random_section.h"
#include "lms/fronter.h"
#include "lms/ilias.h"
#include "lms/ilias_package.h"
#include "lms/openolat.h"
#include "lms/sakai.h"

namespace pellmark {

const std::vector<const ItemRule*>& LmsRules() {
  static const CanvasRule canvas;
  static const BlackboardRule blackboard;
  static const SakaiRule sakai;
  static const D2lRule d2l;
  static const OpenOlatRule openOlat;
  static const IliasRule ilias;
  static const FronterRule fronter;
  // Last: an LMS's own metadata says more than the cartridge profile.
  static const CommonCartridgeRule cartridge;
  static const std::vector<const ItemRule*> rules = {&canvas, &blackboard, &sakai, &d2l,
                                                      &openOlat, &ilias, &fronter,
                                                      &cartridge};
  return rules;
}

RuledItem RecogniseLmsItem(const XmlDocument& document, int item) {
  if (item == -1) return RuledItem();
  for (const ItemRule* rule : LmsRules()) {
    std::string type = rule->QuestionType(document, item);
    if (!type.empty()) return RuledItem{rule, std::move(type)};
  }
  return RuledItem();
}

std::optional<double> QuizQuestionPoints(const XmlDocument& document, int item) {
  // Asked of every rule: an LMS writes its points also beside question
  // types that it leaves to the literal reading.
  for (const ItemRule* rule : LmsRules())
    if (std::optional<double> points = rule->QuestionPoints(document, item)) return points;
  return std::nullopt;
}

std::optional<double> LmsSectionDrawCount(const XmlDocument& document, int section) {
  return D2lSectionDrawCount(document, section);
}

const std::vector<const PackageRule*>& PackageRules() {
  static const CanvasPackageRule canvas;
  static const BlackboardPackageRule blackboard;
  static const IliasPackageRule ilias;
  static const D2lPackageRule d2l;
  static const std::vector<const PackageRule*> rules = {&canvas, &blackboard, &ilias, &d2l};
  return rules;
}

std::string ResolvePackagePath(std::string_view relativePath) {
  for (const PackageRule* rule : PackageRules()) {
    std::string resolved = rule->ResolvePath(relativePath);
    if (resolved != relativePath) return resolved;
  }
  return std::string(relativePath);
}

std::string FullQtiCopyHref(const std::string& root, const PackageResource& resource) {
  for (const PackageRule* rule : PackageRules()) {
    std::string href = rule->FullQtiCopyHref(root, resource);
    if (!href.empty()) return href;
  }
  return "";
}

std::vector<UnlistedQtiFile> UnlistedQti(const std::string& root, const ContentPackage& package) {
  std::vector<UnlistedQtiFile> files;
  for (const PackageRule* rule : PackageRules()) {
    std::vector<UnlistedQtiFile> more = rule->UnlistedQti(root, package);
    files.insert(files.end(), more.begin(), more.end());
  }
  return files;
}

std::string UnreadLmsFormat(std::string_view head) {
  for (const PackageRule* rule : PackageRules()) {
    std::string said = rule->UnreadFormat(head);
    if (!said.empty()) return said;
  }
  return "";
}

std::string WithReferencedItems(const std::string& root, const std::string& href,
                                std::string text) {
  for (const PackageRule* rule : PackageRules()) {
    std::string whole = rule->WithReferencedItems(root, href, text);
    if (!whole.empty()) return whole;
  }
  return text;
}

}  // namespace pellmark

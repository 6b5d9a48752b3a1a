#include "pages/cartridge_resource_page.h"

#include "render/text_element.h"
#include "render/text_references.h"
#include "form/form_text.h"
#include "xml/xml_document.h"

namespace pellmark {

namespace {

constexpr std::string_view kTopic = "imsdt_xmlv1p1";
constexpr std::string_view kWebLink = "imswl_xmlv1p1";
constexpr std::string_view kLtiLink = "imsbasiclti_xmlv1p0";
constexpr std::string_view kAssignment = "assignment_xmlv1p0";

// The first element named `name` with or without a namespace prefix.
int FindField(const XmlDocument& xml, std::string_view name) {
  for (int i = 0; i < xml.BlockCount(); ++i) {
    const int16_t kind = xml.blocks()[static_cast<size_t>(i)].kind;
    if (kind != StartTag && kind != EmptyTag) continue;
    const std::string element = xml.ElementName(i);
    const size_t colon = element.find(':');
    if ((colon == std::string::npos ? element : element.substr(colon + 1)) == name)
      return i;
  }
  return -1;
}

// Package pages are served in UTF-8.
std::string FieldText(const XmlDocument& xml, int element, TextUse use) {
  if (element == -1) return "";
  return ShownElementText(xml, element, use, true);
}

std::string PlainField(const XmlDocument& xml, std::string_view name) {
  return FieldText(xml, FindField(xml, name), TextUse::Plain);
}

std::string HtmlField(const XmlDocument& xml, std::string_view name) {
  const int element = FindField(xml, name);
  if (element == -1) return "";
  if (xml.Attribute(element, "texttype") == "text/plain")
    return "<p>" + FieldText(xml, element, TextUse::Plain) + "</p>";
  return FieldText(xml, element, TextUse::Markup);
}

std::string Heading(const XmlDocument& xml) {
  return "<h2>" + PlainField(xml, "title") + "</h2>\n";
}

// `address` is an attribute's value as written: its references are left
// for the browser to decode, but an apostrophe must not end the href.
std::string Link(const std::string& address) {
  return "<a href='" + EscapeApostrophes(address) + "'>" +
         DecodeTextReferences(address, TextUse::Plain, true) + "</a>";
}

std::string TopicPage(const XmlDocument& xml) {
  std::string html = Heading(xml) + HtmlField(xml, "text") + "\n";
  const int attachments = FindField(xml, "attachments");
  if (attachments == -1) return html;
  std::string list;
  for (int a = xml.FindChild(attachments, ""); a != -1; a = xml.FindSibling(a, "")) {
    const std::string href = xml.Attribute(a, "href");
    if (!href.empty()) list += "<li>" + Link(href) + "</li>\n";
  }
  if (!list.empty()) html += "<h3>Attachments</h3>\n<ul>\n" + list + "</ul>\n";
  return html;
}

std::string WebLinkPage(const XmlDocument& xml) {
  const int url = FindField(xml, "url");
  const std::string address = url == -1 ? "" : xml.Attribute(url, "href");
  return Heading(xml) + "<p>" + Link(address) + "</p>\n";
}

std::string LtiLinkPage(const XmlDocument& xml) {
  std::string launch = PlainField(xml, "secure_launch_url");
  if (launch.empty()) launch = PlainField(xml, "launch_url");
  return Heading(xml) + "<p>Launch address: " + launch + "</p>\n<p>" +
         PlainField(xml, "description") + "</p>\n";
}

std::string AssignmentPage(const XmlDocument& xml) {
  return Heading(xml) + HtmlField(xml, "text") + "\n";
}

}  // namespace

bool HasCartridgeResourcePage(std::string_view type) {
  return type == kTopic || type == kWebLink || type == kLtiLink || type == kAssignment;
}

std::string CartridgeResourcePage(std::string_view type, const std::string& text,
                                  Host* host) {
  if (!HasCartridgeResourcePage(type)) return "";
  XmlDocument xml(host);
  xml.Parse(text);
  if (type == kTopic) return TopicPage(xml);
  if (type == kWebLink) return WebLinkPage(xml);
  if (type == kLtiLink) return LtiLinkPage(xml);
  return AssignmentPage(xml);
}

}  // namespace pellmark

#pragma once
// The maker's addresses the help menu hands over: the help site, the web
// site and the information mail box. Each is a setting: a built-in default
// that an environment variable of the same purpose replaces.
//   OSTREL_SITE_AIDE         help site, a host name without scheme (taken as https) or a full address
//   OSTREL_SITE_WEB          web site, an http or https address
//   OSTREL_MAIL_INFORMATION  information mail address
//   OSTREL_PAGE_QUICKTIME    download page of the QuickTime player
//   OSTREL_PAGE_VLC          download page of the VLC player
#include <cstdint>
#include <string>

namespace ostrel {

std::string adresse_site_aide();
std::string adresse_site_web();
std::string adresse_mail_information();
std::string adresse_page_quicktime();
std::string adresse_page_vlc();

// The help page of a topic in a language: "" for a topic without a page.
std::string adresse_page_aide(std::int32_t langue, std::int32_t sujet);

// The mail link of the information request; the same in every language.
std::string lien_demande_information();

}  // namespace ostrel

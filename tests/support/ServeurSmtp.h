/*
 * Runs a scriptable mail server in a child process and hands back what it received. The
 * constructor writes the embedded Python script into the given folder, turns the options into
 * command-line arguments, starts it and learns the port from its first output line. From then on
 * the two sides share nothing but files under "recus": the script writes one numbered folder per
 * accepted message and a session log, which messages() and journal_sessions() read afresh on each
 * call. Give each server a new folder, because numbering restarts at 1 and files already there
 * would be read as its own.
 */
#pragma once
// A local SMTP server for tests: Debian's python3 with aiosmtpd on a free port
// of 127.0.0.1. Every message it accepts is kept in a folder of its own, raw
// and taken apart by Python's email package (sender, recipients, subject, text,
// attachment names and bytes), for the test to read. Stopped when it goes.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/ProcessusServeur.h"

namespace ostrel_test {

// With the defaults the server has no account and no TLS, and accepts every recipient and message.
struct OptionsServeurSmtp {
  std::string utilisateur, mot_de_passe;  // AUTH accepted for this pair only
  bool identification_en_clair = false;   // AUTH offered without TLS
  // Both are needed together: the key is passed along only when certificat is set.
  std::filesystem::path certificat, cle;  // STARTTLS (or TLS from the start)
  // Has an effect only with a certificate; it then replaces STARTTLS by TLS from the first byte.
  bool tls_direct = false;
  // Has an effect only with a certificate and without tls_direct.
  bool starttls_exige = false;
  std::vector<std::string> refuses;  // recipients answered 550
  // After the message's data: "" accepts it, "554" refuses it, "coupe" drops
  // the connection, "muet" never answers.
  std::string apres_donnees;
};

struct MessageRecu {
  // de comes from the From header and enveloppe_de from the SMTP envelope, so the two may differ.
  // corps is the plain text part with its line ends turned into \n, empty when there is none.
  // connexion is "tls" or "clair", followed by " auth" after a login.
  std::string de, enveloppe_de, sujet, corps, date, brut, connexion;
  std::vector<std::string> destinataires;
  // Entry i names the bytes in pieces[i]; an attachment without a name has an empty entry.
  std::vector<std::string> noms_pieces;
  std::vector<std::string> pieces;  // bytes of each attachment
};

class ServeurSmtp {
 public:
  ServeurSmtp(const std::filesystem::path& dossier, const OptionsServeurSmtp& o = {})
      : dossier_(dossier) {
    // Must exist before the start: the script, the log and the received messages all go under it.
    std::filesystem::create_directories(dossier_ / "recus");
    const auto script = dossier_ / "serveur_smtp.py";
    // The temporary stream closes at the end of this statement, so the script is complete on disk
    // before python3 opens it.
    std::ofstream(script) << kScript;
    std::vector<std::string> args = {"/usr/bin/python3", "-u", script.string(),
                                     (dossier_ / "recus").string()};
    // One of the two being set is enough to require the pair, and the script always reads two
    // values after --auth.
    if (!o.utilisateur.empty() || !o.mot_de_passe.empty()) {
      args.push_back("--auth");
      args.push_back(o.utilisateur);
      args.push_back(o.mot_de_passe);
    }
    if (o.identification_en_clair) args.push_back("--en-clair");
    if (!o.certificat.empty()) {
      args.push_back(o.tls_direct ? "--tls" : "--starttls");
      args.push_back(o.certificat.string());
      args.push_back(o.cle.string());
    }
    if (o.starttls_exige) args.push_back("--exige-tls");
    if (!o.apres_donnees.empty()) {
      args.push_back("--apres-donnees");
      args.push_back(o.apres_donnees);
    }
    // The script compares recipients in lower case, so the case given here does not matter.
    for (const auto& r : o.refuses) {
      args.push_back("--refuse");
      args.push_back(r);
    }
    // Blocks until the script prints its port, which it does once it is listening, so a client may
    // connect as soon as the constructor returns. Python's errors go to serveur.log.
    const std::string premiere = serveur_.demarre(args, (dossier_ / "serveur.log").string());
    // "41234\n" gives 41234; the empty line of a failed start gives 0, which pret() reports as not
    // ready.
    port_ = std::atoi(premiere.c_str());
  }
  ServeurSmtp(const ServeurSmtp&) = delete;
  ServeurSmtp& operator=(const ServeurSmtp&) = delete;

  int port() const { return port_; }
  bool pret() const { return port_ > 0; }

  // The messages received so far, in order.
  std::vector<MessageRecu> messages() const {
    std::vector<MessageRecu> v;
    // Folders are numbered from 1 without knowing their count, so the first missing number ends
    // the list.
    for (int k = 1;; ++k) {
      const auto d = dossier_ / "recus" / std::to_string(k);
      if (!std::filesystem::exists(d)) break;
      MessageRecu m;
      m.brut = lit(d / "brut.eml");
      m.de = lit(d / "de.txt");
      m.enveloppe_de = lit(d / "enveloppe_de.txt");
      m.sujet = lit(d / "sujet.txt");
      m.corps = lit(d / "corps.txt");
      m.date = lit(d / "date.txt");
      m.connexion = lit(d / "connexion.txt");
      m.destinataires = lignes(lit(d / "destinataires.txt"));
      m.noms_pieces = lignes(lit(d / "pieces.txt"));
      // The list of names gives the number of piece files: "a.pdf\n\n" is two attachments, read
      // from piece0 and piece1.
      for (std::size_t i = 0; i < m.noms_pieces.size(); ++i)
        m.pieces.push_back(lit(d / ("piece" + std::to_string(i))));
      v.push_back(std::move(m));
    }
    return v;
  }
  // Names given in EHLO, one per greeting; then "TLS" after a STARTTLS, and
  // "AUTH <login> <tls|clair>" after a login.
  std::vector<std::string> journal_sessions() const {
    // A greeting is logged as "EHLO name", with " tls" added on an encrypted connection; a failed
    // login leaves no line. The list is empty before the first greeting.
    return lignes(lit(dossier_ / "recus" / "sessions.txt"));
  }

  // Reads in binary so that attachments come back byte for byte; a file that cannot be opened
  // gives "".
  static std::string lit(const std::filesystem::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::ostringstream s;
    s << f.rdbuf();
    return s.str();
  }

 private:
  // Empty lines inside the text are kept, which holds names and attachments in step, while the
  // final line end adds no entry: "a\nb\n" gives two.
  static std::vector<std::string> lignes(const std::string& t) {
    std::vector<std::string> v;
    std::istringstream s(t);
    for (std::string l; std::getline(s, l);) v.push_back(l);
    return v;
  }

  // A message is written in a folder named with a leading dot, then renamed to its number before
  // the 250 reply. messages() thus never sees a half-written one, and a client that has its reply
  // can count on finding the message. Those met by an apres_donnees of "554" or "coupe" are
  // neither stored nor counted; "muet" holds the reply for an hour. Port 0 lets the system choose
  // a free port, and the flush sends the number through the pipe at once.
  static constexpr const char* kScript = R"PY(
import asyncio, os, ssl, sys, email, email.policy
from aiosmtpd.smtp import SMTP, AuthResult, LoginPassword

dossier = sys.argv[1]
args = sys.argv[2:]
auth = None; en_clair = False; cert = None; tls_direct = False; exige = False; refuses = set(); apres = ''

i = 0
while i < len(args):
    a = args[i]
    if a == '--auth': auth = (args[i+1], args[i+2]); i += 3; continue
    if a == '--en-clair': en_clair = True
    if a in ('--starttls', '--tls'):
        cert = (args[i+1], args[i+2]); tls_direct = a == '--tls'; i += 3; continue
    if a == '--exige-tls': exige = True
    if a == '--refuse': refuses.add(args[i+1].lower()); i += 2; continue
    if a == '--apres-donnees': apres = args[i+1]; i += 2; continue
    i += 1

def journal(ligne):
    with open(os.path.join(dossier, 'sessions.txt'), 'a') as f:
        f.write(ligne + '\n')

compte = [0]

class Gestion:
    async def handle_EHLO(self, server, session, envelope, hostname, responses):
        session.host_name = hostname
        journal('EHLO ' + hostname + (' tls' if session.ssl else ''))
        return responses
    async def handle_RCPT(self, server, session, envelope, address, rcpt_options):
        if address.lower() in refuses:
            return '550 5.1.1 No such user'
        envelope.rcpt_tos.append(address)
        return '250 OK'
    async def handle_DATA(self, server, session, envelope):
        if apres == 'muet':
            await asyncio.sleep(3600)
        if apres == '554':
            return '554 5.7.1 Message refused by policy'
        if apres == 'coupe':
            server.transport.abort()
            return '250 never seen'
        compte[0] += 1
        tmp = os.path.join(dossier, '.%d' % compte[0])
        os.makedirs(tmp)
        def ecrit(nom, texte, binaire=False):
            with open(os.path.join(tmp, nom), 'wb') as f:
                f.write(texte if binaire else texte.encode('utf-8'))
        ecrit('brut.eml', envelope.content, True)
        ecrit('enveloppe_de.txt', envelope.mail_from)
        ecrit('destinataires.txt', '\n'.join(envelope.rcpt_tos) + '\n')
        ecrit('connexion.txt', ('tls' if session.ssl else 'clair') + (' auth' if session.authenticated else ''))
        m = email.message_from_bytes(envelope.content, policy=email.policy.default)
        ecrit('de.txt', str(m.get('From', '')))
        ecrit('sujet.txt', str(m.get('Subject', '')))
        ecrit('date.txt', str(m.get('Date', '')))
        corps = m.get_body(preferencelist=('plain',))
        ecrit('corps.txt', corps.get_content().replace('\r\n', '\n') if corps is not None else '')
        noms = []
        for p in m.iter_attachments():
            ecrit('piece%d' % len(noms), p.get_payload(decode=True) or b'', True)
            noms.append(p.get_filename() or '')
        ecrit('pieces.txt', ''.join(n + '\n' for n in noms))
        os.rename(tmp, os.path.join(dossier, str(compte[0])))
        return '250 Message accepted'

def verifie(server, session, envelope, mechanism, auth_data):
    ok = isinstance(auth_data, LoginPassword) and auth is not None and \
        auth_data.login.decode() == auth[0] and auth_data.password.decode() == auth[1]
    if ok:
        journal('AUTH ' + auth_data.login.decode() + (' tls' if session.ssl else ' clair'))
    return AuthResult(success=ok, handled=ok)

contexte = None
if cert:
    contexte = ssl.create_default_context(ssl.Purpose.CLIENT_AUTH)
    contexte.load_cert_chain(cert[0], cert[1])

def fabrique():
    kw = dict(data_size_limit=64*1024*1024, hostname='serveur.test')
    if auth is not None:
        kw.update(authenticator=verifie, auth_require_tls=not en_clair)
    if cert and not tls_direct:
        kw.update(tls_context=contexte, require_starttls=exige)
    return SMTP(Gestion(), **kw)

async def principal():
    boucle = asyncio.get_running_loop()
    serveur = await boucle.create_server(fabrique, '127.0.0.1', 0,
                                         ssl=contexte if tls_direct else None)
    print(serveur.sockets[0].getsockname()[1], flush=True)
    await serveur.serve_forever()

asyncio.run(principal())
)PY";

  std::filesystem::path dossier_;
  // Its destructor ends the script with SIGTERM and waits for it; the folder and its files stay on
  // disk.
  ProcessusServeur serveur_;
  int port_ = 0;
};

}  // namespace ostrel_test

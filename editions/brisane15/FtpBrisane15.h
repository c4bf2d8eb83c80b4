#pragma once
// The FTP tab of the earlier collection build, which has no transfer counters,
// and its 100 ms button timer, which has no rules for an opened archive's buttons.
namespace ostrel {

class TForm1;

// Each of the five command buttons with "Recevoir" and "Transférer"; enabling
// shows ProgressBar8 full for 100 ms per button.
void active_commandes_brisane15(TForm1& f, bool oui);
// "Recevoir tout": each selected server entry with "Recevoir".
void recoit_tout_brisane15(TForm1& f);
// "Transférer tout": each selected workstation file, then the summary in Label150.
void transfere_tout_brisane15(TForm1& f);

void applique_ftp_brisane15(TForm1& f);

}  // namespace ostrel

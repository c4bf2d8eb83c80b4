#pragma once
// The earlier collection build's mail panel: the later build's, but a send that
// succeeds is only shown; this build keeps no sent-mail history.
namespace ostrel {

class TForm1;

// After the later build's mail panel is applied.
void applique_mail_brisane15(TForm1& f);

}  // namespace ostrel

#pragma once
// What the other parts of the main window may use of the workbooks slice
// besides its state (workbooks/EtatClasseurs.h): the names and texts of
// workbooks and projects, the protection of the workstation panes, the photo
// turn and recall, and its two windows. Everything else of workbooks/ stays
// inside it.
#include "workbooks/NomClasseur.h"
#include "workbooks/ProjetsEtat.h"
#include "workbooks/ProjetsTextes.h"
#include "workbooks/ProtectionPoste.h"
#include "workbooks/QuartDeTour.h"
#include "workbooks/RappelPhoto.h"
#include "workbooks/TForm6.h"
#include "workbooks/TablesNoms.h"
#include "workbooks/TafficheForm.h"
#include "workbooks/TextesClasseurs.h"
#include "workbooks/Voisins.h"

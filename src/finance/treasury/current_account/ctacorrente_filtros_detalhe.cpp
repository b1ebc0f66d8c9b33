// The search's filters on the "+Detalhes" page: the movement kind with its deposit,
// withdrawal and transfer frames, the cash-operation kind with its register,
// reconciliation and settlement frames, the documents, and their wiring.

#include "finance/treasury/current_account/financeiro_frmctacorrente.h"

#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/preencher_combo.h"
#include "finance/treasury/current_account/ctacorrente_comum.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <tuple>
#include <vector>

namespace arv::tesouraria {

using namespace ctacorrente;

namespace {
// Turns what the user picks on the detail page into the codes and texts the search reads. A kind's
// choice stores its code, shows the one sub-frame that goes with it and refills that frame's first
// list; a species then fills the type list beside it, and a type gives a code of its own. Nothing
// here runs the search: a changed filter calls ATUALIZAR_PESQUISA, which hides the statement and
// offers the search button again. ligarFiltrosDetalhe copies widget pointers into its handlers, so
// the widgets must exist before it is called. This key names the property that ties a type list to
// its species.
constexpr const char *kEspecieDaLista = "especieDaLista";
} // namespace

// ---- Filters: movement and cash-operation kinds ----------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::CMBTIPO_MOVE_Click()
{
    // A blank choice gives nothing up: the earlier code and frame stay until the caption is
    // clicked.
    if (CMBTIPO_MOVE->currentText().isEmpty())
        return;
    // The code is kept as text, and this text, not the combo, is what the search narrows by.
    LBLIDtMove = codigoDe(CMBTIPO_MOVE, "fin_conta_move_arqidtipo", "TIPO_MOVE", "IDtMove");
    // All three are hidden first, so going from kind 1 to kind 2 cannot leave the deposit frame
    // beside the withdrawal one.
    for (QWidget *w : std::initializer_list<QWidget *>{FRAMOVE_DEPOSITO, FRAMOVE_SAQUE, FRAMOVE_TRANSFERENCIA})
        w->hide();
    // Text that is no number gives 0, which matches no branch below: no frame opens and the legend
    // shows.
    const int tipo = LBLIDtMove.toInt();
    // A list filled again shows no choice: the code of the last one goes with it,
    // or the search would narrow by a choice no longer in sight.
    if (tipo == 1) {
        FRAMOVE_DEPOSITO->show();
        ui::PREENCHER_COMBO(CMBESPECIE_DEPO, QStringLiteral("fin_conta_move_depo_idespecie"),
                            QStringLiteral("ESPECIE_DEPO"));
        LBLIDeDEPO.clear();
    } else if (tipo == 2) {
        FRAMOVE_SAQUE->show();
        ui::PREENCHER_COMBO(CMBESPECIE_SAQUE, QStringLiteral("fin_conta_move_saque_idespecie"),
                            QStringLiteral("ESPECIE_SAQUE"));
        LBLIDeSAQUE.clear();
    } else if (tipo == 3) {
        FRAMOVE_TRANSFERENCIA->show();
        ui::PREENCHER_COMBO(CMBESPECIE_TRANSF, QStringLiteral("fin_conta_move_transf_idespecie"),
                            QStringLiteral("ESPECIE_TRANSF"));
        LBLIDeTransf.clear();
    }
    // The legend stands where a frame would: kind 2 shows the withdrawal frame and hides it, while
    // 0 or 4 opens no frame and shows it.
    LBLLEGENDA_MOVE->setVisible(tipo < 1 || tipo > 3);
    ATUALIZAR_PESQUISA();
    // The search also narrows by this number, so one typed under the former kind would go on
    // filtering under the new one.
    TXTNR_MOVE->clear();
    TXTNR_MOVE->setFocus(Qt::OtherFocusReason);
}

// Follows the same path as CMBTIPO_MOVE_Click for the cash-operation kind: store the code, hide
// the three frames, show and refill one. It differs at the end, as the number in TXTNR_OPCX is
// kept and goes on narrowing together with the new kind, and the focus is not moved.
void FINANCEIRO_FRMCTACORRENTE::CMBTIPO_OPCX_Click()
{
    if (CMBTIPO_OPCX->currentText().isEmpty())
        return;
    LBLIDtOPCX = codigoDe(CMBTIPO_OPCX, "fin_conta_opcx_idtipo", "TIPO_OPCX", "IDtOPCX");
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCX_BAIXA, FRAOPCX_CAIXA, FRAOPCX_CONCILIACAO})
        w->hide();
    const int tipo = LBLIDtOPCX.toInt();
    // A refilled type list shows none: its code goes with it, as with the species.
    if (tipo == 1) {
        FRAOPCX_CAIXA->show();
        ui::PREENCHER_COMBO(CMBTIPO_CX, QStringLiteral("fin_conta_opcx_caixa_idtipo"), QStringLiteral("TIPO_CAIXA"));
        LBLIDtCaixa.clear();
    } else if (tipo == 2) {
        FRAOPCX_CONCILIACAO->show();
        ui::PREENCHER_COMBO(CMBTIPO_Cbca, QStringLiteral("fin_conta_opcx_conciliacao_idtipo"),
                            QStringLiteral("TIPO_Cbca"));
        LBLIDtCbca.clear();
    } else if (tipo == 3) {
        FRAOPCX_BAIXA->show();
        ui::PREENCHER_COMBO(CMBTIPO_BAIXA, QStringLiteral("fin_conta_opcx_baixa_idtipo"), QStringLiteral("TIPO_BAIXA"));
        LBLIDtBX.clear();
    }
    // Kinds 1 to 3 each have a frame, so the legend shows for a code outside that range. A fourth
    // frame would need a branch above and a wider range here.
    LBLLEGENDA_OPCX->setVisible(tipo < 1 || tipo > 3);
    ATUALIZAR_PESQUISA();
}

// ---- Wiring -------------------------------------------------------------------------------------------

void FINANCEIRO_FRMCTACORRENTE::ligarFiltrosDetalhe()
{
    // The activated signal comes from the user's pick only, and also when the same item is picked
    // again: the sub-frame's list is then refilled and its species code cleared. An index set from
    // code does not run these handlers.
    connect(CMBTIPO_MOVE, &QComboBox::activated, this,
            [this] { guarda("F-0248-05180", "CMBTIPO_MOVE_Click", [this] { CMBTIPO_MOVE_Click(); }); });
    connect(CMBTIPO_OPCX, &QComboBox::activated, this,
            [this] { guarda("F-0248-05215", "CMBTIPO_OPCX_Click", [this] { CMBTIPO_OPCX_Click(); }); });

    // A species restricts the types beside it; its number box starts over.
    struct Especie {
        QComboBox *especie;
        QComboBox *tipo;
        QLineEdit *numero;
        // These two point at the form's own strings, so a handler holding a copy of the entry
        // still writes the codes the search reads.
        QString *codigoEspecie;
        QString *codigoTipo;
        // The species key serves twice: it is the column the species' code is read from, and the
        // column the type table is filtered by.
        const char *tabelaEspecie, *colunaEspecie, *chaveEspecie;
        const char *tabelaTipo, *colunaTipo, *chaveTipo;
        const char *tagEspecie, *nomeEspecie, *tagTipo, *nomeTipo;
        // Tells whether picking a type empties the number box and moves to it: true for deposits
        // and withdrawals, false for transfers, where the number and the focus stay as they are.
        bool numeroAposTipo;
    };
    // The entries are filled by position, in the order of the fields above. Most fields are plain
    // strings, so two swapped ones would still compile and look up the wrong table or column.
    const Especie especies[] = {
        {CMBESPECIE_DEPO, CMBTIPO_DEPO, TXTNR_DEPO, &LBLIDeDEPO, &LBLIDtDEPO, "fin_conta_move_depo_idespecie",
         "ESPECIE_DEPO", "IDeDEPO", "fin_conta_move_depo_idtipo", "TIPO_DEPO", "IDtDEPO", "F-0248-05186",
         "CMBESPECIE_DEPO_Click", "F-0248-05188", "CMBTIPO_DEPO_Click", true},
        {CMBESPECIE_SAQUE, CMBTIPO_SAQUE, TXTNR_SAQUE, &LBLIDeSAQUE, &LBLIDtSAQUE, "fin_conta_move_saque_idespecie",
         "ESPECIE_SAQUE", "IDeSAQUE", "fin_conta_move_saque_idtipo", "TIPO_SAQUE", "IDtSAQUE", "F-0248-05194",
         "CMBESPECIE_SAQUE_Click", "F-0248-05196", "CMBTIPO_SAQUE_Click", true},
        {CMBESPECIE_TRANSF, CMBTIPO_TRANSF, TXTNR_TRANSF, &LBLIDeTransf, &LBLIDtTransf,
         "fin_conta_move_transf_idespecie", "ESPECIE_TRANSF", "IDeTRANSF", "fin_conta_move_transf_idtipo",
         "TIPO_TRANSF", "IDtTRANSF", "F-0248-05202", "CMBESPECIE_TRANSF_Click", "F-0248-05204",
         "CMBTIPO_TRANSF_Click", false}};
    for (const Especie &e : especies) {
        // The entry is captured by value because the array ends with this method, while the
        // handlers live on with the form.
        connect(e.especie, &QComboBox::activated, this, [this, e] {
            guarda(e.tagEspecie, e.nomeEspecie, [this, e] {
                if (e.especie->currentText().isEmpty())
                    return;
                *e.codigoEspecie = codigoDe(e.especie, e.tabelaEspecie, e.colunaEspecie, e.chaveEspecie);
                ATUALIZAR_PESQUISA();
                e.numero->clear();
                // Only the chosen species' types are listed: with species code 2, the rows whose
                // species key is 2. It must come after the code is stored, since that code is the
                // filter.
                ui::PREENCHER_COMBO_FILTRO(e.tipo, QString::fromLatin1(e.tabelaTipo),
                                           QString::fromLatin1(e.colunaTipo), QString::fromLatin1(e.chaveEspecie),
                                           *e.codigoEspecie);
                // The species the list shows the types of, kept past its caption's click.
                e.tipo->setProperty(kEspecieDaLista, *e.codigoEspecie);
                // The refilled type list shows no choice, so the former species' type code must
                // not stay behind to narrow the search.
                e.codigoTipo->clear();
                e.tipo->setFocus(Qt::OtherFocusReason);
            });
        });
        // The species is read from the list's property, not from codigoEspecie, which the caption
        // may have cleared. With species 2 picked and the caption clicked, the code is empty but
        // the list still holds the types of species 2; a type picked then is looked up with 2.
        connect(e.tipo, &QComboBox::activated, this, [this, e] {
            guarda(e.tagTipo, e.nomeTipo, [this, e] {
                if (e.tipo->currentText().isEmpty())
                    return;
                // The type of the species its list was filled for, not another's of the same text.
                *e.codigoTipo = QString::number(db::OBTER_CODIGO_FILTRO(
                    e.tipo->currentText(), QString::fromLatin1(e.tabelaTipo), QString::fromLatin1(e.colunaTipo),
                    QString::fromLatin1(e.chaveTipo), QString::fromLatin1(e.chaveEspecie),
                    e.tipo->property(kEspecieDaLista).toString()));
                ATUALIZAR_PESQUISA();
                if (e.numeroAposTipo) {
                    e.numero->clear();
                    e.numero->setFocus(Qt::OtherFocusReason);
                }
            });
        });
    }

    // Types of the cash-operation sub-frames.
    const std::tuple<QComboBox *, QString *, const char *, const char *, const char *, const char *, const char *>
        tipos[] = {
            {CMBTIPO_CX, &LBLIDtCaixa, "fin_conta_opcx_caixa_idtipo", "TIPO_CAIXA", "IDtCaixa", "F-0248-05233",
             "CMBTIPO_CX_Click"},
            {CMBTIPO_Cbca, &LBLIDtCbca, "fin_conta_opcx_conciliacao_idtipo", "TIPO_Cbca", "IDtCbca", "F-0248-05227",
             "CMBTIPO_Cbca_Click"},
            {CMBTIPO_BAIXA, &LBLIDtBX, "fin_conta_opcx_baixa_idtipo", "TIPO_BAIXA", "IDtBX", "F-0248-05221",
             "CMBTIPO_BAIXA_Click"}};
    // Positions in each tuple: 0 the combo, 1 the code it sets, 2 to 4 the table, text column and
    // key column of the lookup, 5 and 6 the tag and name given to guarda. These types depend on no
    // species, so the lookup needs no filter.
    for (const auto &t : tipos)
        connect(std::get<0>(t), &QComboBox::activated, this, [this, t] {
            guarda(std::get<5>(t), std::get<6>(t), [this, t] {
                QComboBox *combo = std::get<0>(t);
                if (combo->currentText().isEmpty())
                    return;
                *std::get<1>(t) = codigoDe(combo, std::get<2>(t), std::get<3>(t), std::get<4>(t));
                ATUALIZAR_PESQUISA();
            });
        });

    // Number boxes: leaving one with digits, or emptied by hand, changes the search.
    const std::tuple<QLineEdit *, const char *, const char *> numeros[] = {
        {TXTNR_MOVE, "F-0248-05184", "TXTNR_MOVE_LostFocus"},   {TXTNR_DEPO, "F-0248-05192", "TXTNR_DEPO_LostFocus"},
        {TXTNR_SAQUE, "F-0248-05200", "TXTNR_SAQUE_LostFocus"}, {TXTNR_TRANSF, "F-0248-05208", "TXTNR_TRANSF_LostFocus"},
        {TXTNR_OPCX, "F-0248-05219", "TXTNR_OPCX_LostFocus"},   {TXTnBAIXA, "F-0248-05225", "TXTnBAIXA_LostFocus"},
        {TXTnCbca, "F-0248-05231", "TXTnCbca_LostFocus"},       {TXTnCX, "F-0248-05237", "TXTnCX_LostFocus"}};
    for (const auto &n : numeros)
        ui::eventos::aoDeixar(std::get<0>(n), [this, n] {
            guarda(std::get<1>(n), std::get<2>(n), [this, n] {
                // Passing through a box that was already empty keeps the statement on show. A box
                // with digits hides it even when they were not changed, unlike TXTDOCUMENTO below,
                // which goes by its modified flag.
                if (!std::get<0>(n)->text().isEmpty() || ui::esvaziadaPeloUsuario(std::get<0>(n)))
                    ATUALIZAR_PESQUISA();
            });
        });

    // Captions that empty what they caption.
    struct Legenda {
        QLabel *rotulo;
        const char *tag, *nome;
        // The four lists say what a click empties or hides, and an empty one means nothing of that
        // sort. A deposit type's caption, for instance, clears both combos and both codes but
        // leaves the deposit number.
        std::vector<QComboBox *> combos;
        std::vector<QString *> codigos;
        std::vector<QLineEdit *> caixas;
        // Filled only for the two kind captions; a list with entries also makes the click set the
        // legends again.
        std::vector<QWidget *> esconder;
    };
    const Legenda legendas[] = {
        {LBLMTIPO_MOVE, "F-0248-05182", "LBLMTIPO_MOVE_Click", {CMBTIPO_MOVE}, {&LBLIDtMove}, {TXTNR_MOVE},
         {FRAMOVE_DEPOSITO, FRAMOVE_SAQUE, FRAMOVE_TRANSFERENCIA}},
        {LBLMNR_MOVE, "F-0248-05185", "LBLMNR_MOVE_Click", {}, {}, {TXTNR_MOVE}, {}},
        {LBLMTIPO_DEPO, "F-0248-05190", "LBLMTIPO_DEPO_Click", {CMBTIPO_DEPO, CMBESPECIE_DEPO},
         {&LBLIDtDEPO, &LBLIDeDEPO}, {}, {}},
        {LBLMNR_DEPO, "F-0248-05193", "LBLMNR_DEPO_Click", {}, {}, {TXTNR_DEPO}, {}},
        {LBLMTIPO_SAQUE, "F-0248-05198", "LBLMTIPO_SAQUE_Click", {CMBTIPO_SAQUE, CMBESPECIE_SAQUE},
         {&LBLIDtSAQUE, &LBLIDeSAQUE}, {}, {}},
        {LBLMNR_SAQUE, "F-0248-05201", "LBLMNR_SAQUE_Click", {}, {}, {TXTNR_SAQUE}, {}},
        {LBLMTIPO_TRANSF, "F-0248-05206", "LBLMTIPO_TRANSF_Click", {CMBTIPO_TRANSF, CMBESPECIE_TRANSF},
         {&LBLIDtTransf, &LBLIDeTransf}, {}, {}},
        {LBLMNR_TRANSF, "F-0248-05209", "LBLMNR_TRANSF_Click", {}, {}, {TXTNR_TRANSF}, {}},
        {LBLMTIPO_OPCX, "F-0248-05217", "LBLMTIPO_OPCX_Click", {CMBTIPO_OPCX}, {&LBLIDtOPCX}, {},
         {FRAOPCX_CAIXA, FRAOPCX_CONCILIACAO, FRAOPCX_BAIXA}},
        {LBLMNR_OPCX, "F-0248-05220", "LBLMNR_OPCX_Click", {}, {}, {TXTNR_OPCX}, {}},
        {LBLMTIPO_CX, "F-0248-05235", "LBLMTIPO_CX_Click", {CMBTIPO_CX}, {&LBLIDtCaixa}, {}, {}},
        {LBLMnCX, "F-0248-05239", "LBLMnCX_Click", {}, {}, {TXTnCX}, {}},
        {LBLMTIPO_Cbca, "F-0248-05229", "LBLMTIPO_Cbca_Click", {CMBTIPO_Cbca}, {&LBLIDtCbca}, {}, {}},
        {LBLMnCbca, "F-0248-05232", "LBLMnCbca_Click", {}, {}, {TXTnCbca}, {}},
        {LBLMTIPO_BAIXA, "F-0248-00523", "LBLMTIPO_BAIXA_Click", {CMBTIPO_BAIXA}, {&LBLIDtBX}, {}, {}},
        {LBLMNR_BAIXA, "F-0248-05226", "LBLMNR_BAIXA_Click", {}, {}, {TXTnBAIXA}, {}},
        {LBLMDOCUMENTO, "F-518-05113", "LBLMDOCUMENTO_Click ", {CMBDOCUMENTO}, {}, {TXTDOCUMENTO}, {}},
        {LBLMNRDOC, "F-518-05115", "LBLMNRDOC_Click ", {}, {}, {TXTDOCUMENTO}, {}}};
    for (const Legenda &l : legendas)
        ui::eventos::aoClicar(l.rotulo, [this, l] {
            guarda(l.tag, l.nome, [this, l] {
                // Setting the index from code does not emit activated, so no choice handler runs
                // here. The stored codes have to be cleared separately below, or the search would
                // narrow by a choice no longer shown.
                for (QComboBox *c : l.combos)
                    c->setCurrentIndex(-1);
                for (QString *s : l.codigos)
                    s->clear();
                for (QLineEdit *c : l.caixas)
                    c->clear();
                // Choices inside a hidden frame are kept. They do not narrow the list meanwhile,
                // because the search reads deposit fields only under movement kind 1 and
                // withdrawal fields only under kind 2.
                for (QWidget *w : l.esconder)
                    w->hide();
                if (!l.esconder.empty()) {
                    // isVisibleTo asks whether the frame would show if FRAMOVE did. Plain
                    // isVisible would be false for every frame while the page itself is out of
                    // view, and the legend would come up over an open frame.
                    LBLLEGENDA_MOVE->setVisible(!FRAMOVE_DEPOSITO->isVisibleTo(FRAMOVE)
                                                && !FRAMOVE_SAQUE->isVisibleTo(FRAMOVE)
                                                && !FRAMOVE_TRANSFERENCIA->isVisibleTo(FRAMOVE));
                    // Both legends are worked out from their own frames whichever kind was given
                    // up, so clearing the movement kind leaves this one hidden while a
                    // cash-operation frame is open.
                    LBLLEGENDA_OPCX->setVisible(!FRAOPCX_CAIXA->isVisibleTo(FRAOPCX)
                                                && !FRAOPCX_CONCILIACAO->isVisibleTo(FRAOPCX)
                                                && !FRAOPCX_BAIXA->isVisibleTo(FRAOPCX));
                }
                ATUALIZAR_PESQUISA();
            });
        });

    // Documents: "." is never typed; Enter changes the search.
    ui::eventos::regraTecla(TXTDOCUMENTO, [](QKeyEvent *e) { return e->text() == u"."; });
    // Enter only offers the search again; the user still has to start it.
    ui::filtros::enterExecuta(TXTDOCUMENTO, [this] {
        guarda("F-518-05114", "TXTDOCUMENTO_KeyPress", [this] { ATUALIZAR_PESQUISA(); });
    });
    // The document narrows the statement: typed over without Enter, or emptied by
    // hand, it asks for a new search too.
    ui::eventos::aoDeixar(TXTDOCUMENTO, [this] {
        guarda("999999", "TXTDOCUMENTO_LostFocus", [this] {
            if (TXTDOCUMENTO->isModified()) {
                // The flag is dropped once the edit has been counted, so leaving the box again
                // without typing keeps a newer statement on show.
                TXTDOCUMENTO->setModified(false);
                ATUALIZAR_PESQUISA();
            }
        });
    });
    // The kind chosen empties the document number the statement may be narrowed by.
    connect(CMBDOCUMENTO, &QComboBox::activated, this, [this] {
        // No code is stored for the document kind: picking one just starts the number over and
        // offers a new search.
        guarda("F-518-05111", "CMBDOCUMENTO_Click( ", [this] {
            if (CMBDOCUMENTO->currentText().isEmpty())
                return;
            TXTDOCUMENTO->clear();
            // Emptying the box from code can leave it marked as edited, and the leave handler
            // above would then take it for the user's typing.
            TXTDOCUMENTO->setModified(false);
            ATUALIZAR_PESQUISA();
            TXTDOCUMENTO->setFocus(Qt::OtherFocusReason);
        });
    });
}

} // namespace arv::tesouraria

// The search panel of stored titles: its wiring, the party to search by, the date
// filter and the choice of due window. Changing a filter hides the last result.

#include "finance/postings/posting/financeiro_frmarquivo_lancto_opfi.h"

#include "core/db/leitura.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/mensagens.h"
#include "core/ui/validacao.h"
#include "finance/postings/posting/lancto_interno.h"

#include <QComboBox>
#include <QFont>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

namespace arv::lancamentos {

using namespace lancto_tela;

// Connects the search panel to its handlers and answers them. Most filter changes end in
// OCULTAR_RESULTADO, so a list found with earlier criteria does not stay in view. A party is
// chosen in two steps that share LBLIDtRS: CMBTIPORAZAO_Click stores the type's key and loads the
// names, then CMBRAZAOSOCIAL_Click reads the party by type and code. LBLRAZAOSOCIAL_Click gives
// that choice up again, and CONSISTE_TEMPO checks the date filter. The wiring needs the widgets to
// exist and should run once, since a second run would connect the button twice.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::ligarEventosPesquisa()
{
    auto ocultar = [this] { OCULTAR_RESULTADO(); };

    // The panel's handlers have no tag of their own: each traps its failure
    // untagged, under its own name.
    const ui::Etiqueta semEtiqueta = ui::Etiqueta::anonima();
    aoEscolher(CMBTIPORAZAO, semEtiqueta, QStringLiteral("CMBTIPORAZAO_Click"), [this] { CMBTIPORAZAO_Click(); });
    aoEscolher(CMBRAZAOSOCIAL, semEtiqueta, QStringLiteral("CMBRAZAOSOCIAL_Click"), [this] { CMBRAZAOSOCIAL_Click(); });
    // A plain label sends no click signal, so the screen itself filters the label's events. The
    // property on the next line carries the handler's name as its second entry.
    LBLRAZAOSOCIAL->installEventFilter(this);
    LBLRAZAOSOCIAL->setProperty("clique", QStringList{QString(), QStringLiteral("LBLRAZAOSOCIAL_Click")});

    // The date block; Enter in the start box outside the guard.
    using V = Evento;
    // Each row names one event of the date block. The last flag is set in all rows but the key
    // press in the start box, the exception mentioned above. OCULTAR_RESULTADO is handed over as
    // the update step, so the date block can hide the old result as well.
    ligarDatas({.etiquetas = {{V::CMBFILTRO_Click, {}, {}, true},
                              {V::CMBDATA_Click, {}, {}, true},
                              {V::LBLMFILTRAR_Click, {}, {}, true},
                              {V::LBLMSEL_Click, {}, {}, true},
                              {V::LBLMDATA_Click, {}, {}, true},
                              {V::LBLINICIO_Click, {}, {}, true},
                              {V::LBLFIM_Click, {}, {}, true},
                              {V::MSKDATAINICIO_KeyPress, {}, {}},
                              {V::MSKDATA_LostFocus, {}, {}, true},
                              {V::MSKDATAINICIO_LostFocus, {}, {}, true},
                              {V::MSKDATAFIM_LostFocus, {}, {}, true}},
                .atualizar = [this] { OCULTAR_RESULTADO(); },
                .guarda = guardaDe(*this)});

    aoEscolher(CMBMODELO_NFFATURA, semEtiqueta, QStringLiteral("CMBMODELO_NFFATURA_Click"),
               [this] { CMBMODELO_NFFATURA_Click(); });
    // The rule returns true for a key it has dealt with or turned down. Enter hides the result, a
    // character that soDigitos rejects is turned down, and code 0 passes, so keys without a
    // character code are left alone.
    instalarRegraTecla(TXTNR_NFFAT, [ocultar](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            ocultar();
            return true;
        }
        return t != 0 && !soDigitos(t);
    });
    filtrosSaida_.push_back(aoSair(TXTNR_NFFAT, semEtiqueta, "TXTNR_NFFAT_LostFocus",
                                   [this] { TXTNR_NFFAT_LostFocus(); }));
    // Only Enter is handled; other keys go on to the masked box.
    instalarRegraTecla(MSKDT_NFFAT, [ocultar](QKeyEvent *k) {
        if (codigoTecla(k) == 13) {
            ocultar();
            return true;
        }
        return false;
    });
    filtrosSaida_.push_back(aoSair(MSKDT_NFFAT, semEtiqueta, "MSKDT_NFFAT_LostFocus",
                                   [this] { MSKDT_NFFAT_LostFocus(); }));
    instalarRegraTecla(TXTNR_DESPREC, [ocultar](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            ocultar();
            return true;
        }
        return t != 0 && !soDigitos(t);
    });
    // Passing through the empty box leaves the result in view; with a number in it, leaving the
    // box hides the result.
    filtrosSaida_.push_back(aoSair(TXTNR_DESPREC, semEtiqueta, "TXTNR_DESPREC_LostFocus", [this] {
        if (!TXTNR_DESPREC->text().isEmpty())
            OCULTAR_RESULTADO();
    }));
    // Enter moves on to the value and hides the result. Of the other keys only the full stop is
    // turned down, so an instalment number may contain letters or a dash.
    instalarRegraTecla(TXTNR_DUPLFAT, [this](QKeyEvent *k) {
        const int t = codigoTecla(k);
        if (t == 13) {
            TXTvDuplFat->setFocus(Qt::TabFocusReason);
            OCULTAR_RESULTADO();
            return true;
        }
        return t == '.';
    });
    filtrosSaida_.push_back(aoSair(TXTNR_DUPLFAT, semEtiqueta, "TXTNR_DUPLFAT_LostFocus",
                                   [this] { TXTNR_DUPLFAT_LostFocus(); }));
    // The callback leads on to the issue date, which keeps the order instalment, value, issue
    // date, due date.
    ui::instalarFiltroValor(TXTvDuplFat, [this] { MSKDT_EM->setFocus(Qt::TabFocusReason); });
    filtrosSaida_.push_back(aoSair(TXTvDuplFat, semEtiqueta, "TXTvDuplFat_LostFocus", [this] {
        if (!TXTvDuplFat->text().isEmpty())
            OCULTAR_RESULTADO();
    }));
    // Enter here just moves on to the due date. The due date is the last box of the chain, so
    // Enter there hides the result and the focus stays.
    instalarRegraTecla(MSKDT_EM, [this](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        MSKDT_VENCTO->setFocus(Qt::TabFocusReason);
        return true;
    });
    filtrosSaida_.push_back(aoSair(MSKDT_EM, semEtiqueta, "MSKDT_EM_LostFocus", [this] { MSKDT_EM_LostFocus(); }));
    instalarRegraTecla(MSKDT_VENCTO, [ocultar](QKeyEvent *k) {
        if (codigoTecla(k) != 13)
            return false;
        ocultar();
        return true;
    });
    filtrosSaida_.push_back(aoSair(MSKDT_VENCTO, semEtiqueta, "MSKDT_VENCTO_LostFocus",
                                   [this] { MSKDT_VENCTO_LostFocus(); }));
    aoLink(LBLMDESPREC, semEtiqueta, QStringLiteral("LBLMDESPREC_Click"),
           [this] { LBLMDESPREC_Click(); });
    aoEscolher(CMBOPCAO_PESQUISA, semEtiqueta, QStringLiteral("CMBOPCAO_PESQUISA_Click"),
               [this] { CMBOPCAO_PESQUISA_Click(); });
    ui::filtros::somenteDigitos(TXTNUMERO);
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        // No search of stored titles runs from this screen.
        guardar(QStringLiteral("F-0247-00503"), QStringLiteral("ATUALIZAR_PESQUISA"), [] {});
    });
}

// Offers the search again and takes the result tab out of view. The list itself is not cleared,
// and a repeated call changes nothing. A hidden tab keeps its index, so the other page numbers
// remain valid, which would not hold if the tab were removed.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::OCULTAR_RESULTADO()
{
    BTPESQUISAR->show();
    TABGERAL->setTabVisible(pagina::RESULTADO, false);
}

// First step of choosing a party. With no type selected it returns early and leaves the stored key
// and the names as they were.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBTIPORAZAO_Click()
{
    const QString tipo = CMBTIPORAZAO->currentText();
    if (tipo.isEmpty())
        return;
    // CMBRAZAOSOCIAL_Click needs this key together with the party's code, so it is stored before
    // the names are offered.
    LBLIDtRS = chaveEscolhida(CMBTIPORAZAO);
    const db::ComAviso<Itens> nomes = razoesDoTipo(tipo);
    preencher(CMBRAZAOSOCIAL, nomes.valor);
    // Shown after the list is filled, so a notice from the reading does not hold back the names
    // that did arrive.
    ui::mostrarAviso(nomes.aviso, this);
    OCULTAR_RESULTADO();
}

// Second step: reads the chosen party again, stores its keys and swaps the choosing frame for the
// one that shows the name. With no name selected it puts the focus back on the list and changes
// nothing.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBRAZAOSOCIAL_Click()
{
    if (CMBRAZAOSOCIAL->currentText().isEmpty()) {
        CMBRAZAOSOCIAL->setFocus(Qt::OtherFocusReason);
        return;
    }
    // The entry carries the party's code: the party is read again by it.
    const auto crs = db::chaveNumerica(chaveEscolhida(CMBRAZAOSOCIAL));
    // The type comes from the first step. If either key is not a number, nothing is read and
    // achada stays false.
    const auto tipo = db::chaveNumerica(LBLIDtRS);
    bool achada = false;
    if (crs && tipo) {
        if (const auto p = parteDoTipo(static_cast<qint32>(*tipo), static_cast<qint32>(*crs))) {
            achada = true;
            LBLCRS = p->CRS;
            LBLIDtRS = p->IDtRS;
            LBLIDcRS = p->IDcRS;
            // For these two types the party's own name also goes into LBLMATRIZ. LBLCMZ is
            // replaced only when the record has a value, so an empty one keeps what was there.
            if (p->IDtRS == u"1" || p->IDtRS == u"4") {
                if (!p->CMZ.isEmpty())
                    LBLCMZ = p->CMZ;
                LBLMATRIZ = p->RAZAO_SOCIAL;
            }
            // The register's own name: a company is listed by its trade name.
            LBLRAZAOSOCIAL->setText(p->RAZAO_SOCIAL);
        }
    }
    // A head office found now opens the branch picker; a name no longer found
    // opens nothing, whatever class the party given up had.
    if (achada && db::chaveNumerica(LBLIDcRS).value_or(0) == 3)
        abrirFilial();
    // The label decides here, not achada: if it is still empty after a failed reading, the
    // choosing frame stays open.
    const QString nome = LBLRAZAOSOCIAL->text();
    if (nome.isEmpty())
        return;
    // Both frames lie in the same grid cell, so one is hidden before the other is shown.
    FRARAZAOSOCIAL->hide();
    FRAMOSTRARRS->show();
    botao(Botao::BtCancelar)->show();
    QFont f = LBLRAZAOSOCIAL->font();
    // Longer names get smaller type so that they fit the frame: 19 characters give 14 points, 20
    // give 12, 40 give 10, and 50 or more give 8.
    f.setPointSize(nome.size() < 20 ? 14 : nome.size() < 40 ? 12 : nome.size() < 50 ? 10 : 8);
    LBLRAZAOSOCIAL->setFont(f);
    OCULTAR_RESULTADO();
}

// Gives the chosen party up and returns to the choosing frame. LBLIDcRS is not cleared here, which
// is why CMBRAZAOSOCIAL_Click looks at the class only after a successful reading.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::LBLRAZAOSOCIAL_Click()
{
    FRAMOSTRARRS->hide();
    FRARAZAOSOCIAL->show();
    LBLCRS.clear();
    LBLIDtRS.clear();
    LBLRAZAOSOCIAL->clear();
    CMBTIPORAZAO->setCurrentIndex(-1);
    CMBRAZAOSOCIAL->setCurrentIndex(-1);
}

// Tells whether the date filter can be used, stopping at the first problem. It asks for the date
// field first, then for a filled box, then for a valid value. No kind of date chosen means no
// restriction and passes.
bool FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CONSISTE_TEMPO()
{
    const QString titulo = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");
    // Shows the message, puts the focus on the box concerned and returns false, so a check can
    // refuse and leave in one statement.
    auto recusar = [this, &titulo](const QString &texto, QWidget *foco) {
        ui::Mensagens::atual().mostrar(this, texto, titulo, ui::Mensagens::Icone::Informacao,
                                       ui::Mensagens::Botoes::Ok);
        foco->setFocus(Qt::OtherFocusReason);
        return false;
    };
    if (CMBFILTRO->currentText().isEmpty())
        return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE FILTRO A SER UTILIZADA NA PESQUISA"), CMBFILTRO);
    const QString tipo = CMBDATA->currentText();
    if (tipo.isEmpty())
        return true;
    if (tipo == u"PERIODO") {
        // An untouched masked box returns its mask rather than an empty text, so blank is tested
        // against the mask.
        if (MSKDATAINICIO->text() == kMascaraData)
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE INICIO DO PERIODO PESQUISADO"), MSKDATAINICIO);
        if (MSKDATAFIM->text() == kMascaraData)
            return recusar(QStringLiteral("FAVOR INFORMAR A DATA DE TERMINO DO PERIODO PESQUISADO"), MSKDATAFIM);
        // The order matters: the two dates are compared only after each has passed its own check.
        return ui::CONSISTIR_DATA(MSKDATAINICIO->text()) && ui::CONSISTIR_DATA(MSKDATAFIM->text())
            && ui::CONSISTIR_PERIODO(MSKDATAINICIO->text(), MSKDATAFIM->text());
    }
    const TipoData *d = tipoData(tipo);
    // A kind that is not in the table has no mask to compare with and is accepted unchecked.
    if (!d)
        return true;
    if (MSKDATA->text() == d->mascara) {
        // The views point to literals that last as long as the program, so the static table is
        // safe to keep. A kind without an entry goes on to the checks below.
        static const std::pair<QStringView, QStringView> mensagens[] = {
            {u"ANO", u"FAVOR INFORMAR O ANO DA PESQUISA"},
            {u"DIA/MES/ANO", u"FAVOR INFORMAR A DATA A SER PESQUISADO"},
            {u"DIA/MES", u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {u"DIA/ANO", u"FAVOR INFORMAR O DIA E O MES  A SER PESQUISADO"},
            {u"MES/ANO", u"FAVOR INFORMAR A DATA E O ANO A SER PESQUISADO"}};
        for (const auto &[t, m] : mensagens)
            if (tipo == t)
                return recusar(m.toString(), MSKDATA);
    }
    const QString v = MSKDATA->text();
    if (tipo == u"ANO")
        return ui::CONSISTIR_ANO(v);
    if (tipo == u"DIA/MES/ANO")
        return ui::CONSISTIR_DATA(v);
    if (tipo == u"DIA/MES")
        return ui::CONSISTIR_DIA_MES(v);
    if (tipo == u"DIA/ANO")
        return ui::CONSISTIR_DIA_ANO(v);
    // Reached by "MES/ANO" and by any other kind in the table that the tests above did not pick
    // out.
    return ui::CONSISTIR_MES_ANO(v);
}

// Switches the panel between a free date filter for "TUDO" and a fixed option shown as a large
// title. An empty choice changes nothing.
void FINANCEIRO_FRMARQUIVO_LANCTO_OPFI::CMBOPCAO_PESQUISA_Click()
{
    const QString opcao = CMBOPCAO_PESQUISA->currentText();
    if (opcao.isEmpty())
        return;
    // Hidden for every option first, then shown again in the "TUDO" branch.
    FRADATAS->hide();
    if (opcao == u"TUDO") {
        FRADATAS->show();
        // Emptied before filling, or each new choice of "TUDO" would add the three entries again.
        CMBFILTRO->clear();
        CMBFILTRO->addItems({QStringLiteral("Data Emissão"), QStringLiteral("Data Vencto"), QStringLiteral("Data Pagto")});
        // Index 1 is "Data Vencto". The handler is then called directly, so the rest of the date
        // block follows this preset.
        CMBFILTRO->setCurrentIndex(1);
        CMBFILTRO_Click();
        LBLTITULO_OPCAO->clear();
    } else {
        LBLTITULO_OPCAO->setText(opcao);
        QFont f = LBLTITULO_OPCAO->font();
        // A short option gets a large title: 9 characters give 38 points, 10 give 20.
        f.setPointSize(opcao.size() <= 9 ? 38 : opcao.size() < 40 ? 20 : 24);
        LBLTITULO_OPCAO->setFont(f);
    }
    OCULTAR_RESULTADO();
}

} // namespace arv::lancamentos

// The title adjustment's widgets, their layout by tab page and the wiring of its
// events; the modes, the search, the bills and the adjustment with its save are
// in the ajuste_tela_*.cpp files beside this one.

#include "finance/postings/adjustment/financeiro_frmajuste_financeiro.h"

#include "core/ui/ajuda.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_pesquisa.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/navegador.h"
#include "core/ui/preencher_combo.h"
#include "core/ui/validacao.h"
#include "finance/postings/adjustment/ajuste_tela_interno.h"
#include "finance/postings/cabecalho_dividido.h"
#include "parties/filtro_parte.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <tuple>

namespace arv::lancamentos {

using namespace ajuste_tela;
using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Creates the title adjustment's widgets as children of the screen, arranges them in nine tab
// pages and connects user actions to the screen's procedures. The constructor makes the widgets,
// has the four montar methods fill the frames, turns those frames into pages and connects the
// signals last, because the wiring reads captions created during the layout. Filters of the search
// page lead to ATUALIZAR_PESQUISA or on to the next box, and the amount boxes lead to
// CALCULAR_VALOR. Opening the screen takes three steps in order: construct it with the opener's
// title, run INICIAR_TELA, show it modally.
constexpr qint32 kForm = 587;

// Two-way choice: AjustarFatura has its own title and whatever else the enum may come to hold
// falls to AJUSTAR DUPLICATA, so a third origin needs a branch here.
QString tituloDe(OrigemAjuste o)
{
    return o == OrigemAjuste::AjustarFatura ? QStringLiteral("AJUSTAR FATURA") : QStringLiteral("AJUSTAR DUPLICATA");
}

// The text of a caption that acts when clicked: an anchor, so the label reports the click.
QString ancora(const QString &texto)
{
    // The text is escaped because the label reads it as rich text: a "<" or "&" in a caption would
    // otherwise be taken as markup.
    return QStringLiteral("<a href=\"#\">") + texto.toHtmlEscaped() + QStringLiteral("</a>");
}

// For plain ASCII tags and procedure names. Latin-1 turns each byte into one character, so
// accented UTF-8 text must not come through here; the menu texts below use fromUtf8 for that
// reason.
QString etq(const char *t)
{
    return QString::fromLatin1(t);
}

// Handlers copied from the filter block of form 248 keep its tags.
const QString g0248 = QStringLiteral("F-0248-");

// The parties of the search: names of a type from its register, the party found by its listed name.
partes::FonteParte fonteDasPartes()
{
    // The functions put into the source capture nothing, so the panel may call them long after
    // this function has returned.
    partes::FonteParte f;
    f.preencherNomes = [](QComboBox *nomes, const QString &tipo) { ui::PREENCHER_COMBO_RAZAO_SOCIAL(nomes, tipo); };
    // A name that finds no party narrows by the type shown, not by the type of a
    // party given up before.
    f.codigoTipo = partes::fonteNomes().codigoTipo;
    // The return type is spelled out because the two returns differ, nullopt and a ParteDoNome,
    // and the compiler could not deduce one type from both.
    f.localizar = [](const QString &tipo, const QString &nome) -> std::optional<partes::ParteDoNome> {
        const std::optional<ParteTitulo> p = localizarParte(tipo, nome);
        // A name with no party behind it is an ordinary result, told by an empty optional and not
        // by a party with blank codes.
        if (!p)
            return std::nullopt;
        // The fields are filled by position, so their order must follow ParteDoNome. A party
        // without CMZ gives an empty text there.
        return partes::ParteDoNome{p->CRS, p->IDtRS, p->IDcRS, p->CMZ.value_or(QString()), p->razaoSocial};
    };
    return f;
}

} // namespace

// The widgets are const pointers and so have to be made in the initialiser list, which runs in the
// order of the header's declarations. The body may then count on all of them except MNU_AJUSTE,
// which it creates itself, and the captions in legendasNumeros_, which montarPesquisa creates.
FINANCEIRO_FRMAJUSTE_FINANCEIRO::FINANCEIRO_FRMAJUSTE_FINANCEIRO(const db::Sessao &sessao,
                                                                 const QString &tituloOrigem, QWidget *pai)
    : ui::Tela(u'F', kForm, sessao, pai),
      ui::BlocoDatas(this, {.legendasLink = true}),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELEÇÃO:"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRAPESQUISA(nomeado(new QWidget(this), "FRAPESQUISA")),
      PAINEL(new partes::PainelParte(sessao, fonteDasPartes(), partes::PainelParte::Exibicao::Alternada, this)),
      LBLMORDENAR(kit::legenda(this, ancora(QStringLiteral("Ordenar Por")), "LBLMORDENAR")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      CMBGRID(kit::lista(this, "CMBGRID", {.largura = 10})),
      FRANOTAFISCAL_FATURA(
          kit::quadro(this, "FRANOTAFISCAL_FATURA", QStringLiteral("Nota Fiscal de Fatura"))),
      LBLMDOCFATURA(kit::legenda(this, ancora(QStringLiteral("NOTA FISCAL FATURA -EMISSÃO PROPRIA")), "LBLMDOCFATURA")),
      CMBMODELO_NFFATURA(kit::lista(this, "CMBMODELO_NFFATURA")),
      TXTNR_NFFAT(kit::caixa(this, "TXTNR_NFFAT")),
      MSKDT_NFFAT(kit::caixaMascara(this, "MSKDT_NFFAT")),
      FRADETALHES_FATURA(kit::quadro(this, "FRADETALHES_FATURA", QStringLiteral("Detalhes da Fatura"))),
      OPTNFFATURA(kit::opcao(this, "OPTNFFATURA", QStringLiteral("Fatura"))),
      OPTNFDUPLICATA(kit::opcao(this, "OPTNFDUPLICATA", QStringLiteral("Duplicata"))),
      LBLMDESPREC(kit::legenda(this, QStringLiteral("NUMERO REC/DESP"), "LBLMDESPREC")),
      TXTNR_DESPREC(kit::caixa(this, "TXTNR_DESPREC")),
      TXTNR_DUPLFAT(kit::caixa(this, "TXTNR_DUPLFAT")),
      TXTvDuplFat(kit::caixa(this, "TXTvDuplFat")),
      MSKDT_EM(kit::caixaMascara(this, "MSKDT_EM")),
      MSKDT_VENCTO(kit::caixaMascara(this, "MSKDT_VENCTO")),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      FRAPESQUISA_ARQDESPESA(nomeado(new QWidget(this), "FRAPESQUISA_ARQDESPESA")),
      FRAPESQUISA_FILTRO_FATURAMENTO(nomeado(new QWidget(this), "FRAPESQUISA_FILTRO_FATURAMENTO")),
      FRAFILTRAR_DETALHES(nomeado(new QWidget(this), "FRAFILTRAR_DETALHES")),
      FRADUPLIFAT(kit::quadro(this, "FRADUPLIFAT")),
      LBLMDUPLIFAT(kit::rotulo(this, "LBLMDUPLIFAT")),
      LBLMDESPESARECEITA(kit::rotulo(this, "LBLMDESPESARECEITA")),
      LBLMDATATITULO(kit::rotulo(this, "LBLMDATATITULO")),
      LBLNR_DUPLICATA(kit::rotulo(this, "LBLNR_DUPLICATA")),
      LBLNR_DESPESA(kit::rotulo(this, "LBLNR_DESPESA")),
      LBLDT_DUPLI(kit::rotulo(this, "LBLDT_DUPLI")),
      LBLNR_FATURA(kit::rotulo(this, "LBLNR_FATURA")),
      LBLNR_RECEITA(kit::rotulo(this, "LBLNR_RECEITA")),
      LBLDT_FATURA(kit::rotulo(this, "LBLDT_FATURA")),
      LBLNR_PAR(kit::rotulo(this, "LBLNR_PAR")),
      LBLDT_EM(kit::rotulo(this, "LBLDT_EM")),
      LBLDT_VCTO(kit::rotulo(this, "LBLDT_VCTO")),
      LBLDT_PPGTO(kit::rotulo(this, "LBLDT_PPGTO")),
      LBLvDuplicata(kit::rotulo(this, "LBLvDuplicata")),
      LBLvOrig(kit::rotulo(this, "LBLvOrig")),
      LBLvACRE(kit::rotulo(this, "LBLvACRE")),
      LBLvDesc(kit::rotulo(this, "LBLvDesc")),
      LBLvAjuste(kit::rotulo(this, "LBLvAjuste")),
      LBLDOCUMENTO(kit::rotulo(this, "LBLDOCUMENTO")),
      LBLOBSERVACAO(kit::rotulo(this, "LBLOBSERVACAO")),
      LBLSACADOR(kit::rotulo(this, "LBLSACADOR")),
      LBLSACADO(kit::rotulo(this, "LBLSACADO")),
      FRAAJUSTE(kit::quadro(this, "FRAAJUSTE")),
      CMBTIPO_AJUSTE(kit::lista(this, "CMBTIPO_AJUSTE")),
      LBLIDtAJUSTE(kit::rotulo(this, "LBLIDtAJUSTE")),
      CMBMOTIVO(kit::lista(this, "CMBMOTIVO")),
      LBLjAjuste(kit::rotulo(this, "LBLjAjuste")),
      TXTJUSTIFICATIVA(kit::caixa(this, "TXTJUSTIFICATIVA")),
      LBLnAJUSTE(kit::rotulo(this, "LBLnAJUSTE")),
      LBLFC_DT_HR_EM(kit::rotulo(this, "LBLFC_DT_HR_EM")),
      FRAATUALIZAR(kit::quadro(this, "FRAATUALIZAR")),
      MSKDT_PROROGAR(kit::caixaMascara(this, "MSKDT_PROROGAR")),
      CHKVALIDA(kit::marca(this, "CHKVALIDA", QStringLiteral("Não Validar Data Futura"))),
      FRAAJUSTE_VALOR(kit::quadro(this, "FRAAJUSTE_VALOR")),
      TXTvMulta(kit::caixa(this, "TXTvMulta")),
      TXTvJuros(kit::caixa(this, "TXTvJuros")),
      TXTvOutros(kit::caixa(this, "TXTvOutros")),
      LBLvAJUSTAR(kit::rotulo(this, "LBLvAJUSTAR")),
      LBLvAJUSTADO(kit::rotulo(this, "LBLvAJUSTADO")),
      BtConcluir(kit::botao(this, "BtConcluir", QStringLiteral("Concluir"))),
      FRARESULTADO(kit::quadro(this, "FRARESULTADO")),
      GRIDDADOS(nomeado(new ui::Grade(this), "GRIDDADOS")),
      LBLTOTAL(kit::rotulo(this, "LBLTOTAL")),
      LBLPAGO(kit::rotulo(this, "LBLPAGO")),
      LBLABERTO(kit::rotulo(this, "LBLABERTO")),
      LBLITENSELECIONADOS(kit::rotulo(this, "LBLITENSELECIONADOS")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS"))
{
    // Kept before anything else runs, so the opener's title is in place when INICIAR_TELA is
    // called after construction.
    LBLOUTROFORM = tituloOrigem;
    // The tag is read back and passed in again unchanged: this call replaces the procedure's name
    // alone, while the next one also empties the tag.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCANCELAR_Click"));
    // The action choice has no tag of its own here: a failure reading its step is
    // recorded untagged, under its name.
    renomearProcedimento(ui::proc::CMBSEL_Click, QString(), QStringLiteral("CMBSEL_Click"));
    // Twips are 1/1440 of an inch, so at 96 dots per inch 15 make a pixel and 12000 by 9000 comes
    // to 800 by 600.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    move(0, 0); // at the screen's top left corner

    // The menu of the screen's background: each entry restarts the screen in its context.
    MNU_AJUSTE = nomeado(new QMenu(QStringLiteral("MENU"), this), "MNU_AJUSTE");
    // The three entries share this tag; what tells them apart in a record is the procedure name
    // passed with it.
    const QString etqMenu = QStringLiteral("F-0587-00042");
    // Each row holds object name, shown text, context word and procedure name. A new entry needs a
    // row here and a context that reiniciarNoContexto understands.
    for (const auto &[nome, texto, contexto, procedimento] :
         {std::tuple{"MNU_REPARO", "MANUTENÇÃO", "REPARO", "MNU_REPARO_Click "},
          std::tuple{"MNU_REIMPRIMIR", "REIMPRIMIR", "REIMPRIMIR", "MNU_REIMPRIMIR_Click "},
          std::tuple{"MNU_ESTORNAR", "ESTORNAR", "ESTORNAR", "MNU_ESTORNAR_Click"}}) {
        QAction *a = MNU_AJUSTE->addAction(QString::fromUtf8(texto));
        a->setObjectName(QString::fromLatin1(nome));
        // The context and the procedure name are copied into strings owned by the lambda, since
        // the loop's variables are gone by the time the entry is picked. The screen is the
        // receiver, so the connection ends with it.
        connect(a, &QAction::triggered, this,
                [this, etqMenu, ctx = QString::fromLatin1(contexto), proc = QString::fromLatin1(procedimento)] {
                    guardar(etqMenu, proc, [this, ctx] { reiniciarNoContexto(ctx); });
                });
    }

    // The action combo and its help line sit in the selection frame.
    linhaAcao()->removeWidget(CMBSEL);
    // The frame gets its own layout for the combo and the help line, then takes the first place in
    // the action line. Placing the two in this layout also makes them children of FRAOPCAO, so
    // hiding the frame hides both.
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    opcao->addWidget(CMBSEL);
    opcao->addWidget(LBLAJUDA, 1);
    linhaAcao()->insertWidget(0, FRAOPCAO, 1);
    // The last item of the line gives up its stretch so that it does not compete with the frame,
    // which was inserted with stretch 1, for the spare width.
    linhaAcao()->setStretch(linhaAcao()->count() - 1, 0);
    LBLAJUDA->setWordWrap(true);
    QFont negrito = LBLAJUDA->font();
    negrito.setBold(true);
    LBLAJUDA->setFont(negrito);

    // These four fill frames that already exist, and the frames become pages further down.
    // montarPesquisa also creates the five number captions, so it has to come before ligarEventos.
    montarPesquisa();
    montarTitulo();
    montarAjuste();
    montarResultado();

    auto *fd = new QVBoxLayout(FRADADOS);
    QFont grande = LBLMDADOS->font();
    grande.setPointSize(grande.pointSize() + 6);
    grande.setBold(true);
    LBLMDADOS->setFont(grande);
    fd->addWidget(LBLMDADOS);
    for (const char16_t *t : {u"O SISTEMA PERMITE ALTERAR O VALOR DO TITULO E SUA DATA DE VENCIMENTO,PARA "
                              u"PARCELAMENTOS E ACORDOS UTILIZE O DCC",
                              u"SELECIONE O REGISTRO QUE DESEJA FAZER O AJUSTES ATRAVES DOS FILTROS DE PESQUISA .",
                              u"PERMITE INFORMAR AO SISTEMA ALTERAÇOES NOS VALORES DE TITULOS(DUPLICATAS/FATURAS)-E "
                              u"DETALHAR OS CUSTOS DESTAS OPERAÇOES"}) {
        fd->addWidget(kit::legenda(FRADADOS, QString::fromUtf16(t), nullptr, {.quebra = true}));
    }
    fd->addStretch(1);

    // Wraps the content in a page with a layout of its own, so it grows with the tab set. addTab
    // appends, which makes the order of the calls the page index.
    auto addAba = [this](QWidget *conteudo, const QString &legenda) {
        auto *pagina = new QWidget(TABGERAL);
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(conteudo);
        TABGERAL->addTab(pagina, legenda);
    };
    // The order must follow the enum Aba: FRAPESQUISA is added first and gets index 0, Pesquisar,
    // while FRARESULTADO is the eighth and gets 7, Resultado. A page put in the middle shifts
    // those after it, and the enum has to move with them.
    addAba(FRAPESQUISA, QStringLiteral("Pesquisar"));
    addAba(FRAPESQUISA_ARQDESPESA, QStringLiteral("ArqDespesa"));
    addAba(FRAPESQUISA_FILTRO_FATURAMENTO, QStringLiteral("Faturamento"));
    addAba(FRAFILTRAR_DETALHES, QStringLiteral("Detalhes"));
    addAba(FRADUPLIFAT, QStringLiteral("DupliFAT"));
    addAba(FRAAJUSTE, QStringLiteral("Ajuste"));
    addAba(FRAATUALIZAR, QStringLiteral("Atualizar"));
    addAba(FRARESULTADO, QStringLiteral("Resultado"));
    addAba(FRADADOS, QStringLiteral("Informação"));

    // The this-> is needed: the local variable is already in scope inside its own initialiser, so
    // a bare corpo() would mean the layout being declared and not the screen's method.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(TABGERAL, 1);
    // The search and finish buttons sit below the tab set, outside the pages, so changing the page
    // does not by itself hide them.
    auto *acoes = new QHBoxLayout;
    acoes->addStretch(1);
    acoes->addWidget(BTPESQUISAR);
    acoes->addWidget(BtConcluir);
    corpo->addLayout(acoes);

    for (Botao b : {Botao::BtCancelar, Botao::BTAJUDA, Botao::BTSAIR})
        botao(b);
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    // Help is asked about once, while the screen is built; without it the button stays in view but
    // disabled.
    botao(Botao::BTAJUDA)->setEnabled(ui::ajudaDisponivel());
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    // This screen's own names for its stock buttons.
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCANCELAR"));

    // Has to stay after montarPesquisa: the wiring goes through legendasNumeros_, whose pointers
    // are null until that method fills them.
    ligarEventos();
}

// There are no widgets to delete by hand: they are children of the screen, directly or through a
// frame, and Qt deletes children with their parent.
FINANCEIRO_FRMAJUSTE_FINANCEIRO::~FINANCEIRO_FRMAJUSTE_FINANCEIRO() = default;

// Lays out page 0 in four bands, party, ordering, dates beside the invoice note, and title
// details, then sets the limits on what the boxes accept. A widget added to a frame's layout
// becomes a child of that frame, though it was created on the screen.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarPesquisa()
{
    // The panel is the shared one, so this screen's wording is written over its captions after it
    // has been built.
    PAINEL->FRARAZAO->setTitle(QStringLiteral("RAZÃO SOCIAL"));
    PAINEL->LBLMTIPORAZAO->setText(QStringLiteral("TIPO RAZÃO :."));
    PAINEL->LBLRAZAOSOCIAL->setCursor(Qt::PointingHandCursor);
    // The chosen party shows its name alone; the type caption is the one that
    // takes the user back to the lists.
    PAINEL->LBLTIPORAZAO->hide();

    auto *ordem = new QHBoxLayout;
    ordem->addWidget(LBLMORDENAR);
    ordem->addWidget(CMBORDENAR);
    ordem->addWidget(CMBGRID);
    ordem->addStretch(1);

    // The stretch goes to row 5, so spare height gathers there and does not spread the date boxes
    // apart.
    montarBlocoDatas()->setRowStretch(5, 1);
    tabDatasApos(CMBORDENAR); // from the order on to the dates

    auto *fnf = new QGridLayout(FRANOTAFISCAL_FATURA);
    fnf->addWidget(LBLMDOCFATURA, 0, 0, 1, 2);
    fnf->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("MODELO")), 1, 0);
    fnf->addWidget(CMBMODELO_NFFATURA, 1, 1);
    fnf->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("NUMERO")), 2, 0);
    fnf->addWidget(TXTNR_NFFAT, 2, 1);
    fnf->addWidget(kit::legenda(FRANOTAFISCAL_FATURA, QStringLiteral("DATA")), 3, 0);
    fnf->addWidget(MSKDT_NFFAT, 3, 1);
    // Rows 0 to 3 are in use; the empty row 4 takes the spare height and keeps the boxes together
    // at the top.
    fnf->setRowStretch(4, 1);

    auto *fdet = new QGridLayout(FRADETALHES_FATURA);
    fdet->addWidget(OPTNFFATURA, 0, 0);
    fdet->addWidget(OPTNFDUPLICATA, 0, 1);
    // The number group's heading names the side; it is shown split, each caption over its box.
    LBLMDESPREC->hide();
    // One caption per box, in grid row 1 over the box of the same column in row 2: index 0 stands
    // over TXTNR_DESPREC and index 3 over MSKDT_EM. Another box would need the array in the header
    // to grow as well.
    for (std::size_t c = 0; c < legendasNumeros_.size(); ++c) {
        legendasNumeros_[c] = kit::legenda(FRADETALHES_FATURA, QString());
        legendasNumeros_[c]->setCursor(Qt::PointingHandCursor);
        // Drawn as the screen's other captions that act when clicked.
        QFont sublinhada = legendasNumeros_[c]->font();
        sublinhada.setUnderline(true);
        legendasNumeros_[c]->setFont(sublinhada);
        // The colour comes from the palette's link role and so follows the theme in use, with no
        // fixed value.
        legendasNumeros_[c]->setStyleSheet(QStringLiteral("color: palette(link)"));
        fdet->addWidget(legendasNumeros_[c], 1, static_cast<int>(c));
    }
    // Called once the five captions exist. LBLMDESPREC stays hidden but remains the holder of the
    // heading's full text.
    dividirCabecalho(*LBLMDESPREC, legendasNumeros_);
    fdet->addWidget(TXTNR_DESPREC, 2, 0);
    fdet->addWidget(TXTNR_DUPLFAT, 2, 1);
    fdet->addWidget(TXTvDuplFat, 2, 2);
    fdet->addWidget(MSKDT_EM, 2, 3);
    fdet->addWidget(MSKDT_VENCTO, 2, 4);
    // The boxes take columns 0 to 4; the empty column 5 takes the spare width.
    fdet->setColumnStretch(5, 1);
    // Fatura is the starting choice. Checking a button from code does not emit clicked, the signal
    // the wiring listens to, so OPTNFFATURA_Click does not run because of this line.
    OPTNFFATURA->setChecked(true);

    auto *grade = new QGridLayout(FRAPESQUISA);
    grade->setContentsMargins(0, 0, 0, 0);
    grade->addWidget(PAINEL, 0, 0, 1, 2);
    grade->addLayout(ordem, 1, 0, 1, 2);
    grade->addWidget(FRADATAS, 2, 0);
    grade->addWidget(FRANOTAFISCAL_FATURA, 2, 1);
    grade->addWidget(FRADETALHES_FATURA, 3, 0, 1, 2);
    grade->setRowStretch(4, 1);

    // Number boxes hold a 32-bit number; the value box an amount.
    for (QLineEdit *t : {TXTNR_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT}) {
        // Nine digits reach 999,999,999 at most, under the 32-bit limit of 2,147,483,647; a tenth
        // digit could pass it.
        t->setMaxLength(9);
        ui::filtros::somenteDigitos(t);
    }
    TXTvDuplFat->setMaxLength(15);
    // The value box hands the focus on to the issue date without searching; the search comes at
    // the end of that path, from the due date.
    ui::instalarFiltroValor(TXTvDuplFat, [this] {
        guardar(QStringLiteral("F-0248-05009"), QStringLiteral("TXTvDuplFat_KeyPress"),
                [this] { MSKDT_EM->setFocus(); });
    });
    // Room for 18 characters, whatever the lists hold when the screen is laid out. CMBGRID is left
    // out because it was created with a width of its own.
    for (QComboBox *c : {PAINEL->CMBTIPORAZAO, CMBFILTRO, CMBDATA, CMBORDENAR, CMBMODELO_NFFATURA})
        c->setMinimumContentsLength(18);
}

// Lays out the chosen title as two caption and value pairs per row. The values are labels, so the
// page shows the bill and takes no input.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarTitulo()
{
    auto *g = new QGridLayout(FRADUPLIFAT);
    // The second argument counts pairs, not grid columns: pair c puts its caption in column c * 2
    // and its value in the next. linha(4, 1, ...) thus fills columns 2 and 3 of row 4.
    auto linha = [&](int l, int c, const QString &legenda, QLabel *valor) {
        g->addWidget(kit::legenda(FRADUPLIFAT, legenda), l, c * 2);
        g->addWidget(valor, l, c * 2 + 1);
        valor->setFrameShape(QFrame::StyledPanel);
        // Lets the user select the value and copy it, which a plain label does not allow.
        kit::selecionavel(valor);
    };
    g->addWidget(LBLMDUPLIFAT, 0, 0);
    // This cell holds two labels, the trade bill's number and the invoice's, and cells (0, 3) and
    // (1, 1) are shared in the same way. A grid draws both if both are visible, so whoever shows
    // one has to hide the other.
    g->addWidget(LBLNR_DUPLICATA, 0, 1);
    g->addWidget(LBLNR_FATURA, 0, 1);
    g->addWidget(LBLMDESPESARECEITA, 0, 2);
    g->addWidget(LBLNR_DESPESA, 0, 3);
    g->addWidget(LBLNR_RECEITA, 0, 3);
    g->addWidget(LBLMDATATITULO, 1, 0);
    g->addWidget(LBLDT_DUPLI, 1, 1);
    g->addWidget(LBLDT_FATURA, 1, 1);
    // These six were placed without linha, so they get here the frame that it gives to the other
    // values.
    for (QLabel *l : {LBLNR_DUPLICATA, LBLNR_FATURA, LBLNR_DESPESA, LBLNR_RECEITA, LBLDT_DUPLI, LBLDT_FATURA})
        l->setFrameShape(QFrame::StyledPanel);
    // Pair 1 of row 1 is the half left free beside the title's date.
    linha(1, 1, QStringLiteral("Parcela"), LBLNR_PAR);
    linha(2, 0, QStringLiteral("Data de Emissão"), LBLDT_EM);
    linha(2, 1, QStringLiteral("Data Vencimento"), LBLDT_VCTO);
    linha(3, 0, QStringLiteral("Data PPGTO"), LBLDT_PPGTO);
    linha(4, 0, QStringLiteral("Valor da Duplicata/Fatura"), LBLvDuplicata);
    linha(4, 1, QStringLiteral("Valor Original"), LBLvOrig);
    linha(5, 0, QStringLiteral("Valor Acrescimo"), LBLvACRE);
    linha(5, 1, QStringLiteral("Valor Desconto"), LBLvDesc);
    linha(6, 0, QStringLiteral("Valor Ajuste"), LBLvAjuste);
    linha(7, 0, QStringLiteral("SACADOR"), LBLSACADOR);
    linha(7, 1, QStringLiteral("SACADO"), LBLSACADO);
    linha(8, 0, QStringLiteral("DOCUMENTO"), LBLDOCUMENTO);
    linha(9, 0, QStringLiteral("OBSERVAÇÃO"), LBLOBSERVACAO);
    // Columns 1 and 3 hold the values and share the spare width equally; the captions keep their
    // own.
    g->setColumnStretch(1, 1);
    g->setColumnStretch(3, 1);
    g->setRowStretch(10, 1);
}

// Fills two pages: type, reason and justification in FRAAJUSTE, then the new due date and the
// amounts in FRAATUALIZAR.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarAjuste()
{
    auto *fa = new QGridLayout(FRAAJUSTE);
    // The running grid row. It is raised by the last widget of each row, so a caption and its
    // field share one value: the notes take rows 0 to 2, the type 3, the reason 4, the
    // justification 5 and 6, the number 7, and the stretch below lands on row 8.
    int l = 0;
    for (const char16_t *t :
         {u"1-DESCONTO -Utilize esta Opção Para Ajustes de Datas  e Inclusão de Desconto na Operação",
          u"2-ACRESCIMO -Utilize esta Opção Para Ajustes de Datas  Com Acrescimo de Valores na Operação",
          u"3-PRORROGAÇÃO -Utilize esta Opção Para Ajustes da Data Sem Alteração nos Valores"})
        fa->addWidget(kit::legenda(FRAAJUSTE, QString::fromUtf16(t)), l++, 0, 1, 4);
    fa->addWidget(kit::legenda(FRAAJUSTE, QStringLiteral("TIPO DE AJUSTE")), l, 0);
    fa->addWidget(CMBTIPO_AJUSTE, l++, 1, 1, 3);
    fa->addWidget(kit::legenda(FRAAJUSTE, QStringLiteral("MOTIVO DO AJUSTE")), l, 0);
    fa->addWidget(CMBMOTIVO, l++, 1, 1, 3);
    fa->addWidget(kit::legenda(FRAAJUSTE, QStringLiteral("JUSTIFICATIVA DO AJUSTE  -maximo de 255 caracters")),
                  l++, 0, 1, 4);
    fa->addWidget(TXTJUSTIFICATIVA, l++, 0, 1, 4);
    fa->addWidget(kit::legenda(FRAAJUSTE, QStringLiteral("nAJUSTE")), l, 0);
    fa->addWidget(LBLnAJUSTE, l, 1);
    fa->addWidget(kit::legenda(FRAAJUSTE, QStringLiteral("EMITIDO POR -DATA E HORA")), l, 2);
    fa->addWidget(LBLFC_DT_HR_EM, l++, 3);
    fa->setRowStretch(l, 1);
    fa->setColumnStretch(3, 1);
    // These two labels are in no layout. Left visible they would be drawn at the screen's top left
    // corner, over the other widgets.
    LBLIDtAJUSTE->hide();
    LBLjAjuste->hide();
    // The same limit the caption above the box announces; change both together.
    TXTJUSTIFICATIVA->setMaxLength(255);
    // Starts disabled, so no reason can be picked until the screen enables the list.
    CMBMOTIVO->setEnabled(false);
    CMBMOTIVO->setMinimumContentsLength(40);

    // This frame is a block of its own so that the amounts can be shown, hidden or disabled as
    // one, apart from the new due date.
    auto *fv = new QGridLayout(FRAAJUSTE_VALOR);
    fv->addWidget(kit::legenda(FRAAJUSTE_VALOR, QStringLiteral("VALOR DA MULTA .:")), 0, 0);
    fv->addWidget(TXTvMulta, 0, 1);
    fv->addWidget(kit::legenda(FRAAJUSTE_VALOR, QStringLiteral("VALOR DO JUROS .:")), 1, 0);
    fv->addWidget(TXTvJuros, 1, 1);
    fv->addWidget(kit::legenda(FRAAJUSTE_VALOR, QStringLiteral("OUTROS VALORES .:")), 2, 0);
    fv->addWidget(TXTvOutros, 2, 1);
    fv->addWidget(kit::legenda(FRAAJUSTE_VALOR, QStringLiteral("VALOR A AJUSTAR .:")), 3, 0);
    fv->addWidget(LBLvAJUSTAR, 3, 1);
    fv->addWidget(kit::legenda(FRAAJUSTE_VALOR, QStringLiteral("VALOR A AJUSTADO .:")), 4, 0);
    fv->addWidget(LBLvAJUSTADO, 4, 1);
    for (QLabel *v : {LBLvAJUSTAR, LBLvAJUSTADO}) {
        v->setFrameShape(QFrame::StyledPanel);
        v->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // The same width as the three boxes below and, like them, aligned to the right, so the
        // figures stand in one column.
        v->setFixedWidth(160);
    }
    for (QLineEdit *t : {TXTvMulta, TXTvJuros, TXTvOutros}) {
        t->setMaxLength(15);
        t->setAlignment(Qt::AlignRight);
        t->setFixedWidth(160);
    }
    // The empty third column takes the spare width, which keeps the fixed-width fields next to
    // their captions.
    fv->setColumnStretch(2, 1);

    auto *fu = new QGridLayout(FRAATUALIZAR);
    fu->addWidget(kit::legenda(FRAATUALIZAR, QStringLiteral("NOVA DATA DE VENCIMENTO")), 0, 0);
    fu->addWidget(MSKDT_PROROGAR, 0, 1);
    fu->addWidget(CHKVALIDA, 0, 2);
    // From here on the amounts frame is a child of FRAATUALIZAR: hiding or disabling that page
    // reaches the amounts too.
    fu->addWidget(FRAAJUSTE_VALOR, 1, 0, 1, 3);
    fu->setRowStretch(2, 1);
    fu->setColumnStretch(2, 1);
}

// Lays out the result page: the grid across six columns, three caption and value pairs under it,
// then the line of selected items.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::montarResultado()
{
    auto *fr = new QGridLayout(FRARESULTADO);
    fr->addWidget(GRIDDADOS, 0, 0, 1, 6);
    fr->addWidget(kit::legenda(FRARESULTADO, QStringLiteral("TOTAL")), 1, 0);
    fr->addWidget(LBLTOTAL, 1, 1);
    fr->addWidget(kit::legenda(FRARESULTADO, QStringLiteral("PAGO")), 1, 2);
    fr->addWidget(LBLPAGO, 1, 3);
    fr->addWidget(kit::legenda(FRARESULTADO, QStringLiteral("EM ABERTO")), 1, 4);
    fr->addWidget(LBLABERTO, 1, 5);
    fr->addWidget(LBLITENSELECIONADOS, 2, 0, 1, 6);
    // Spare height goes to the grid; the totals keep theirs.
    fr->setRowStretch(0, 1);
    for (QLabel *v : {LBLTOTAL, LBLPAGO, LBLABERTO})
        v->setFrameShape(QFrame::StyledPanel);
}

// To be called once, after the layout: a second call would connect the signals again and run
// handlers twice per action. Handlers that carry a tag and a procedure name are recorded under
// them, so the texts are kept exactly as written, trailing blanks included, and some name another
// procedure than the one they run.
void FINANCEIRO_FRMAJUSTE_FINANCEIRO::ligarEventos()
{
    // Party, ordering and the search button. The name and the chosen party run the
    // screen's own handlers; the chosen type is a handler of its own.
    using P = partes::EventoParte;
    // The type caption and the chosen party's name both run LBLRAZAOSOCIAL_Click, yet each has its
    // own tag, so a record tells which of them was clicked.
    partes::ligarFiltroParte(*PAINEL, {.etiquetas = {{P::CMBTIPORAZAO_Click, ui::Etiqueta::anonima()},
                                                     {P::CMBRAZAOSOCIAL_Click, "F-0587-00529", {}, false,
                                                      [this] { CMBRAZAOSOCIAL_Click(); }},
                                                     {P::LBLMTIPORAZAO_Click, "F-0587-00061", "LBLTIPORS_Click", false,
                                                      [this] { LBLRAZAOSOCIAL_Click(); }},
                                                     {P::LBLRAZAOSOCIAL_Click, "F-0587-00530", {}, false,
                                                      [this] { LBLRAZAOSOCIAL_Click(); }}},
                                       .guarda = guarda()});
    // activated comes from the user's choice alone, so filling the list or resetting it from code
    // starts no search.
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(etq("F-0248-00500"), etq("CMBORDENAR_Click"), [this] {
            // Picking a blank entry leaves the results as they are.
            if (!CMBORDENAR->currentText().isEmpty())
                ATUALIZAR_PESQUISA();
        });
    });
    // Drops the ordering and puts the user back in the list. No search follows, as the next choice
    // there starts one.
    aoLink(LBLMORDENAR, etq("F-0248-00501"), etq("LBLMORDENAR_Click"), [this] {
        CMBORDENAR->setCurrentIndex(-1);
        CMBORDENAR->setFocus();
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this,
            [this] { guardar(etq("F-0587-00510"), etq("CMBANO_Click"), [this] { BTPESQUISAR_Click(); }); });

    // Date filter; Enter in the start box moves on as a click would (no cursor placed).
    ligarDatas({.etiquetas = etiquetasNumeradas(g0248),
                .atualizar = [this] { ATUALIZAR_PESQUISA(); },
                .guarda = guardaDe(*this),
                .focoEnter = Qt::OtherFocusReason,
                .digitarAtualiza = true});
    // Lists that are only picked from: a typed letter would search one and pick an item.
    const auto semTecla = [](QKeyEvent *k) { return ui::eventos::codigoTecla(k) != 0; };
    // semTecla answers true for a key that has a character code and the key is then refused; keys
    // for which codigoTecla gives 0 go on to the list as usual.
    aoTecla(CMBFILTRO, QString(g0248 + etq("00532")), etq("CMBFILTRO_Click"), semTecla);
    aoTecla(CMBGRID, QString(g0248 + etq("00502")), etq("CMBGRID_KeyPress "), semTecla);
    aoTecla(CMBDATA, QString(g0248 + etq("00534")), etq("CMBDATA_KeyPress"), semTecla);
    aoTecla(CMBMODELO_NFFATURA, QString(g0248 + etq("00562")), etq("CMBMODELO_NFFATURA_KeyPress "), semTecla);

    // Invoice note, title kind and the detail boxes.
    aoEscolher(CMBMODELO_NFFATURA, QString(g0248 + etq("00561")), etq("CMBMODELO_NFFATURA_Click"),
               [this] { CMBMODELO_NFFATURA_Click(); });
    aoLink(LBLMDOCFATURA, QString(g0248 + etq("00565")), etq("LBLMDOCFATURA_Click"), [this] {
        CMBMODELO_NFFATURA->setCurrentIndex(-1);
        TXTNR_NFFAT->clear();
        // The code of the chosen model is kept apart from the list, so it is emptied along with
        // it; left behind, it would belong to a model no longer shown.
        LBLmDFat.clear();
        MSKDT_NFFAT->setText(kDataVazia);
        // The note filters given up widen the next search: it is offered.
        ATUALIZAR_PESQUISA();
    });
    // clicked is used and not toggled, because toggled also fires on the button that loses the
    // mark and one choice would then run both handlers.
    connect(OPTNFFATURA, &QRadioButton::clicked, this, [this] {
        guardar(etq("F-0247-05002"), etq("CMBOPCAO_PESQUISA_Click"), [this] { OPTNFFATURA_Click(); });
    });
    connect(OPTNFDUPLICATA, &QRadioButton::clicked, this, [this] {
        guardar(etq("F-0247-05003"), etq("CMBOPCAO_PESQUISA_Click"), [this] { OPTNFDUPLICATA_Click(); });
    });
    // The heading is one caption, shown over the five boxes: a click on any part of it clears them.
    for (QLabel *legenda : legendasNumeros_)
        aoRotulo(legenda, QString(g0248 + etq("05008")), etq("LBLMNUMERO_Click "), [this] {
            // All five boxes are emptied before the search is called, so it does not see a mix of
            // old and cleared filters. The dates are emptied by writing kDataVazia, the masked
            // boxes' blank value, and not by clear().
            TXTNR_DESPREC->clear();
            TXTNR_DUPLFAT->clear();
            TXTvDuplFat->clear();
            MSKDT_EM->setText(kDataVazia);
            MSKDT_VENCTO->setText(kDataVazia);
            ATUALIZAR_PESQUISA();
        });
    ui::filtros::enterExecuta(TXTNR_NFFAT, [this] {
        guardar(g0248 + etq("00559"), etq("TXTNR_NFFAT_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::filtros::enterExecuta(MSKDT_NFFAT, [this] { ATUALIZAR_PESQUISA(); });
    ui::filtros::enterExecuta(TXTNR_DESPREC, [this] {
        guardar(g0248 + etq("05004"), etq("TXTNR_DESPREC_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    ui::filtros::enterExecuta(TXTNR_DUPLFAT, [this] {
        guardar(g0248 + etq("05006"), etq("TXTNR_DUPLFAT_KeyPress"), [this] {
            // The focus moves first, so the user is already in the value box when the search call
            // begins.
            TXTvDuplFat->setFocus();
            ATUALIZAR_PESQUISA();
        });
    });
    // Enter in the issue date just moves on; the due date, last of the row, is the one that calls
    // the search.
    ui::filtros::enterExecuta(MSKDT_EM, [this] {
        guardar(g0248 + etq("05011"), etq("MSKDT_EM_KeyPress"), [this] { MSKDT_VENCTO->setFocus(); });
    });
    ui::filtros::enterExecuta(MSKDT_VENCTO, [this] {
        guardar(g0248 + etq("05013"), etq("MSKDT_VENCTO_KeyPress "), [this] { ATUALIZAR_PESQUISA(); });
    });
    // The element type is written out because the list mixes plain boxes with masked ones, and no
    // common type can be deduced from that. Events of these boxes pass through the screen's
    // eventFilter before the box gets them; the three amount boxes are wired separately below.
    for (QObject *caixa : std::initializer_list<QObject *>{TXTNR_NFFAT, MSKDT_NFFAT, TXTNR_DESPREC, TXTNR_DUPLFAT,
                                                           TXTvDuplFat, MSKDT_EM, MSKDT_VENCTO, MSKDT_PROROGAR})
        caixa->installEventFilter(this);

    // Result grid.
    connect(GRIDDADOS, &arv::ui::Grade::cellClicked, this,
            [this] { guardar(proc::GRIDDADOS_Click, QStringLiteral("GRIDDADOS_Click"), [this] { GRIDDADOS_Click(); }); });

    // Adjustment: type, reason, amounts and the save.
    aoEscolher(CMBTIPO_AJUSTE, etiqueta(proc::CMBTIPO_AJUSTE_Click), etq("CMBTIPO_AJUSTE_Click"),
               [this] { CMBTIPO_AJUSTE_Click(); });
    aoEscolher(CMBMOTIVO, etiqueta(proc::CMBMOTIVO_Click), etq("CMBMOTIVO_Click"), [this] { CMBMOTIVO_Click(); });
    // One amount box as a row of data: the box, the one Enter goes to, and the ids and names of
    // its key and exit handlers. A null proxima marks the last box, where Enter works out the
    // figures and leaves the focus in place.
    struct Montante {
        QLineEdit *caixa;
        QLineEdit *proxima;
        int tecla, saida;
        const char *nomeTecla, *nomeSaida;
    };
    for (const Montante &m : {Montante{TXTvMulta, TXTvJuros, proc::TXTvMulta_KeyPress, proc::TXTvMulta_LostFocus, "TXTvMulta_KeyPress", "TXTvMulta_LostFocus"},
                              Montante{TXTvJuros, TXTvOutros, proc::TXTvJuros_KeyPress, proc::TXTvJuros_LostFocus, "TXTvJuros_KeyPress", "TXTvJuros_LostFocus"},
                              Montante{TXTvOutros, nullptr, proc::TXTvOutros_KeyPress, proc::TXTvOutros_LostFocus, "TXTvOutros_KeyPress", "TXTvOutros_LostFocus"}}) {
        // Copied into locals that the lambdas capture by value: m refers to an element of a list
        // that no longer exists when a key is pressed.
        QLineEdit *proxima = m.proxima;
        const int tecla = m.tecla;
        const QString nomeTecla = etq(m.nomeTecla);
        ui::instalarFiltroValor(m.caixa, [this, proxima, tecla, nomeTecla] {
            guardar(tecla, nomeTecla, [this, proxima] {
                // The calculation carries its own id inside that of the key handler. Moving the
                // focus afterwards may also run the exit handler and calculate once more, so
                // CALCULAR_VALOR has to give the same figures when repeated on the same amounts.
                guardar(proc::CALCULAR_VALOR, QStringLiteral("CALCULAR_VALOR"), [this] { CALCULAR_VALOR(); });
                if (proxima)
                    proxima->setFocus();
            });
        });
        QLineEdit *caixa = m.caixa;
        const int saida = m.saida;
        const QString nomeSaida = etq(m.nomeSaida);
        // Leaving the box for another control; another window or a list taking the
        // focus is no leaving.
        aoSair(caixa, saida, nomeSaida, [this, caixa] {
            // Three ways out: a box with text recalculates; an empty one the user did not erase
            // changes nothing; an erased one recalculates and is then left empty again.
            if (!caixa->text().trimmed().isEmpty()) {
                guardar(proc::CALCULAR_VALOR, QStringLiteral("CALCULAR_VALOR"), [this] { CALCULAR_VALOR(); });
                return;
            }
            // An amount the user erased counts nothing any more: the figures shown are
            // worked out again, so none stands for an amount the save will not read.
            // Boxes empty before stay empty, for the save to ask for a missing amount.
            if (!ui::esvaziadaPeloUsuario(caixa))
                return;
            // Notes the empty boxes before the calculation, which may write into them. With the
            // fine just erased, 10,00 of interest and no other charges, the list holds TXTvMulta
            // and TXTvOutros: these two are cleared again afterwards, and TXTvJuros is not
            // touched.
            QList<QLineEdit *> vazias;
            for (QLineEdit *c : {TXTvMulta, TXTvJuros, TXTvOutros})
                if (c->text().trimmed().isEmpty())
                    vazias << c;
            guardar(proc::CALCULAR_VALOR, QStringLiteral("CALCULAR_VALOR"), [this] { CALCULAR_VALOR(); });
            for (QLineEdit *c : vazias)
                c->clear();
        });
    }
    ui::filtros::maiusculas(TXTJUSTIFICATIVA);
    connect(BtConcluir, &QPushButton::clicked, this,
            [this] { guardar(proc::BtConcluir_Click, QStringLiteral("BtConcluir_Click"), [this] { BtConcluir_Click(); }); });
}

// Takes no result back: what the user does stays between the screen and the database session,
// which is passed by reference.
void abrirFinanceiroFrmAjusteFinanceiro(const db::Sessao &sessao, OrigemAjuste origem, QWidget *pai)
{
    auto *tela = new FINANCEIRO_FRMAJUSTE_FINANCEIRO(sessao, tituloDe(origem), pai);
    // The screen deletes itself once closed, so the pointer must not be used after abrirModal.
    tela->setAttribute(Qt::WA_DeleteOnClose);
    // Called on the finished object: during the base class's constructor neither this class's
    // overrides nor its widgets would exist yet. It comes before abrirModal so that the screen is
    // already set up when it appears.
    tela->INICIAR_TELA();
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::lancamentos

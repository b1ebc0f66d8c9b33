/*
 * Builds the common frame of a cheque control screen and runs the parts its variants share: the
 * button row, the tab pages, the party selector and the result list. The constructor creates and
 * wires the widgets, after which montarLinhaBotoes, adicionarPagina and montarLista fit in the
 * buttons, pages, grid and number box handed to them. Each restart goes through reiniciarEm, and
 * IDENTIFICAR_FORMULARIO finds the current type by the title in LBLOUTROFORM. A search always
 * passes through carregarLista, which swaps the tabs for the grid and sets the totals;
 * esconderObjetos brings the tabs back.
 */
#include "finance/treasury/cheques/tela_controle.h"

#include "core/db/leitura.h"
#include "core/records/documentacao.h"
#include "core/text/datas.h"
#include "core/ui/area_tela.h"
#include "core/ui/avisos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"
#include "parties/fonte_nomes.h"
#include "parties/painel_parte.h"

#include <QComboBox>
#include <QFont>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::tesouraria {

using ui::nomeado;
namespace kit = ui::kit;

// The list of types needs at least three entries: the buttons take entries 1 and 2 through at(),
// which throws on a shorter list. The lists, the number box and the button order are not known
// here, so montarLista and montarLinhaBotoes must still be called before the screen is used.
TelaControle::TelaControle(qint32 cfs, const db::Sessao &sessao, QString formulario, std::vector<Tipo> tipos,
                           Etiquetas etiquetas, QWidget *pai)
    : ui::Tela(u'F', cfs, sessao, pai),
      BTCHQ_RECEBIDO(kit::botao(this, "BTCHQ_RECEBIDO")),
      BTCHQ_EMITIDO(kit::botao(this, "BTCHQ_EMITIDO")),
      BTCANCELAR(kit::botao(this, "BTCANCELAR", QStringLiteral("Cancelar"))),
      BtSalvar(kit::botao(this, "BtSalvar", QStringLiteral("Salvar"))),
      BTPESQUISAR(kit::botao(this, "BTPESQUISAR", QStringLiteral("&Pesquisar"))),
      BtImp(kit::botao(this, "BtImp", QStringLiteral("Imprimir"))),
      BTAJUDA(kit::botao(this, "BTAJUDA", QStringLiteral("A&JUDA"))),
      BTSAIR(kit::botao(this, "BTSAIR", QStringLiteral("SAIR"))),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE A OPÇÃO DESEJADA"))),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRADADOS(kit::quadro(this, "FRADADOS")),
      LBLMDADOS(kit::rotulo(this, "LBLMDADOS")),
      PAINEL(new partes::PainelParte(sessao, partes::fonteNomes(), partes::PainelParte::Exibicao::Alternada, this)),
      FRADATAS(kit::quadro(this, "FRADATAS", QStringLiteral("DATA"))),
      CMBDATA(kit::lista(this, "CMBDATA")),
      LBLMDATA(kit::legenda(this, QStringLiteral("DATA"), "LBLMDATA")),
      MSKDATA(kit::caixaMascara(this, "MSKDATA")),
      LBLINICIO(kit::legenda(this, QStringLiteral("INICIO:"), "LBLINICIO")),
      MSKDATAINICIO(kit::caixaMascara(this, "MSKDATAINICIO")),
      LBLFIM(kit::legenda(this, QStringLiteral("FIM.:"), "LBLFIM")),
      MSKDATAFIM(kit::caixaMascara(this, "MSKDATAFIM")),
      CMBORDENAR(kit::lista(this, "CMBORDENAR")),
      FRATOTAL(kit::quadro(this, "FRATOTAL", QStringLiteral("TOTAL"))),
      LBLDEBITO(kit::rotulo(this, "LBLDEBITO")),
      LBLSIGLAD(kit::rotulo(this, "LBLSIGLAD")),
      LBLITG(kit::rotulo(this, "LBLITG")),
      LBLFORMULARIO(std::move(formulario)),
      etiquetas_(etiquetas),
      tipos_(std::move(tipos))
{
    // A twip is 1/1440 of an inch, so at 96 dpi 12000 by 9000 twips come to 800 by 600 pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    renomearProcedimento(ui::proc::MOSTRAR_BOTOES, etiqueta(ui::proc::MOSTRAR_BOTOES), QStringLiteral("MOSTRAR_BOTAO"));
    BTCHQ_RECEBIDO->setText(tipos_.at(1).botao);
    BTCHQ_EMITIDO->setText(tipos_.at(2).botao);

    // Stays empty here; montarLinhaBotoes fills it. Placing it in the body now fixes its position
    // at the top whatever buttons come later.
    linhaBotoes_ = new QHBoxLayout;
    auto *opcao = new QHBoxLayout(FRAOPCAO);
    // A widget sits in one layout at a time, so CMBSEL leaves the action row before it joins
    // FRAOPCAO.
    linhaAcao()->removeWidget(CMBSEL);
    opcao->addWidget(CMBSEL, 1);
    auto *linhaOpcao = new QHBoxLayout;
    linhaOpcao->addWidget(FRAOPCAO);
    linhaOpcao->addWidget(LBLAJUDA, 1);
    QFont destaque = LBLAJUDA->font();
    destaque.setBold(true);
    LBLAJUDA->setFont(destaque);
    LBLAJUDA->setWordWrap(true);

    auto *dados = new QVBoxLayout(FRADADOS);
    LBLMDADOS->setFont(destaque);
    dados->addWidget(LBLMDADOS);
    dados->addWidget(kit::legenda(this, QStringLiteral("4-CONSULTA DETALHADA POR RAZAO SOCIAL")));
    dados->addStretch(1);

    // Party selector: the choice and the party chosen take one place; the party
    // chosen shows its name alone.
    PAINEL->definirTituloFilial(LBLFORMULARIO);
    PAINEL->LBLTIPORAZAO->hide();
    // The hand tells the user that the caption can be clicked; the click is wired further down and
    // restarts the choice.
    PAINEL->LBLMTIPORAZAO->setCursor(Qt::PointingHandCursor);
    // The party type is picked from its list, never typed (the panel's names too).
    ui::eventos::semDigitacao(PAINEL->CMBTIPORAZAO);

    // Date filter and ordering.
    // The single date and the period each have their own rows: a box shown for one kind
    // stays up when another kind is chosen, and must not lie under the next one's.
    auto *datas = new QGridLayout(FRADATAS);
    datas->addWidget(CMBDATA, 0, 0, 1, 2);
    datas->addWidget(LBLMDATA, 1, 0);
    datas->addWidget(MSKDATA, 1, 1, Qt::AlignLeft);
    datas->addWidget(LBLINICIO, 2, 0);
    datas->addWidget(MSKDATAINICIO, 2, 1, Qt::AlignLeft);
    datas->addWidget(LBLFIM, 3, 0);
    datas->addWidget(MSKDATAFIM, 3, 1, Qt::AlignLeft);
    datas->addWidget(kit::legenda(this, QStringLiteral("ORDENAR")), 4, 0);
    datas->addWidget(CMBORDENAR, 4, 1);
    datas->setColumnStretch(1, 1); // captions keep to their text, beside their boxes
    // The date kind and its boxes are not offered: neither list's statement reads a
    // date, so a date typed would narrow nothing. The kind stays "TODOS".
    for (QWidget *w : std::initializer_list<QWidget *>{CMBDATA, LBLMDATA, MSKDATA, LBLINICIO, MSKDATAINICIO, LBLFIM,
                                                      MSKDATAFIM})
        w->hide();

    auto *totais = new QHBoxLayout(FRATOTAL);
    totais->addWidget(kit::legenda(this, QStringLiteral("TOTAL .:")));
    totais->addWidget(LBLSIGLAD);
    totais->addWidget(LBLDEBITO);
    totais->addSpacing(20);
    totais->addWidget(kit::legenda(this, QStringLiteral("ITENS .:")));
    totais->addWidget(LBLITG);
    totais->addStretch(1);
    // Hidden until a search finds rows: mostrarTotais shows it and avisarSemDados hides it again.
    FRATOTAL->hide();

    // This must remain a QVBoxLayout, because montarLista casts the body's layout to that type and
    // appends the grid and the totals below these three items.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addLayout(linhaBotoes_);
    corpo->addLayout(linhaOpcao);
    corpo->addWidget(TABGERAL, 1);

    // The help and the print of these screens have nothing behind them yet.
    BTAJUDA->setEnabled(false);
    BtImp->setEnabled(false);

    // Handlers run inside guardar, which receives the tag and the procedure name a failure is
    // recorded under. Trailing spaces in some of these names are part of the text passed on.
    connect(BTSAIR, &QPushButton::clicked, this,
            [this] { guardar(ui::proc::BTSAIR_Click, QStringLiteral("BTSAIR_Click"), [this] { reject(); }); });
    connect(BTCANCELAR, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BtCancelar_Click, QStringLiteral("BtCancelar_Click"), [this] { BtCancelar_Click(); });
    });
    connect(BtSalvar, &QPushButton::clicked, this, [this] {
        guardar(ui::proc::BTSALVAR_Click, QStringLiteral("BTSALVAR_Click"), [this] { BTSALVAR_Click(); });
    });
    // Both cheque buttons only switch the type by its title; trocarTipo does the restart, so the
    // screen is the same object for either type.
    connect(BTCHQ_RECEBIDO, &QPushButton::clicked, this, [this] {
        guardar(etiquetas_.BTCHQ_RECEBIDO_Click, QStringLiteral("BTCHQ_RECEBIDO_Click  "),
                [this] { trocarTipo(tipos_.at(1).titulo); });
    });
    connect(BTCHQ_EMITIDO, &QPushButton::clicked, this, [this] {
        guardar(etiquetas_.BTCHQ_EMITIDO_Click, QStringLiteral("BTCHQ_EMITIDO_Click "),
                [this] { trocarTipo(tipos_.at(2).titulo); });
    });
    connect(BTPESQUISAR, &QPushButton::clicked, this, [this] {
        guardar(etiquetas_.BTPESQUISAR_Click, QStringLiteral("BTPESQUISAR_Click"), [this] { carregarLista(); });
    });
    // The type's own choice has no tag: its failure is recorded untagged under its name.
    connect(PAINEL->CMBTIPORAZAO, &QComboBox::activated, this, [this] {
        guardar(QString(), QStringLiteral("CMBTIPORAZAO_Click"), [this] { PAINEL->CMBTIPORAZAO_Click(); });
    });
    connect(PAINEL->CMBRAZAOSOCIAL, &QComboBox::activated, this, [this] {
        guardar(etiquetas_.CMBRAZAOSOCIAL_Click, QStringLiteral("CMBRAZAOSOCIAL_Click"),
                [this] { PAINEL->CMBRAZAOSOCIAL_Click(); });
    });
    // A party chosen: the search may run, or be given up.
    connect(PAINEL, &partes::PainelParte::parteEscolhida, this, [this] {
        BTCANCELAR->show();
        BTPESQUISAR->show();
    });
    // The panel reports clicks on its labels through one signal, so the label is compared here and
    // only the chosen party's name restarts the choice.
    connect(PAINEL, &partes::PainelParte::rotuloClicado, this, [this](QLabel *rotulo) {
        if (rotulo == PAINEL->LBLRAZAOSOCIAL)
            guardar(etiquetas_.LBLRAZAOSOCIAL_Click, QStringLiteral("LBLRAZAOSOCIAL_Click"),
                    [this] { PAINEL->reiniciarEscolha(); });
    });
    // The type list's caption starts the choice again, as the chosen name does.
    ui::eventos::aoClicar(PAINEL->LBLMTIPORAZAO, [this] {
        // The inner guardar repeats the tag and name used for a click on the chosen name, so the
        // shared step is identified the same way from both places.
        guardar(etiquetas_.LBLTIPORS_Click, QStringLiteral("LBLTIPORS_Click"), [this] {
            guardar(etiquetas_.LBLRAZAOSOCIAL_Click, QStringLiteral("LBLRAZAOSOCIAL_Click"),
                    [this] { PAINEL->reiniciarEscolha(); });
        });
    });
    connect(CMBDATA, &QComboBox::activated, this,
            [this] { guardar(etiquetas_.CMBDATA_Click, QStringLiteral("CMBDATA_Click"), [this] { CMBDATA_Click(); }); });
    connect(CMBORDENAR, &QComboBox::activated, this, [this] {
        guardar(etiquetas_.CMBORDENAR_Click, QStringLiteral("CMBORDENAR_Click"), [this] { CMBORDENAR_Click(); });
    });
    // Enter searches from the single date only when the box holds text; the two period boxes below
    // search even when empty.
    ui::filtros::enterExecuta(MSKDATA, [this] {
        guardar(etiquetas_.MSKDATA_KeyPress, QStringLiteral("MSKDATA_KeyPress"), [this] {
            if (!MSKDATA->text().isEmpty())
                carregarLista();
        });
    });
    ui::filtros::enterExecuta(MSKDATAINICIO, [this] {
        guardar(etiquetas_.MSKINICIO_KeyPress, QStringLiteral("MSKINICIO_KeyPress"), [this] { carregarLista(); });
    });
    ui::filtros::enterExecuta(MSKDATAFIM, [this] {
        guardar(etiquetas_.MSKFIM_KeyPress, QStringLiteral("MSKFIM_KeyPress"), [this] { carregarLista(); });
    });
}

// ---- Kind, identity and modes ----------------------------------------------------

void TelaControle::showEvent(QShowEvent *e)
{
    // The base handler runs first so that the move has the last word on position. Spontaneous show
    // events come from the window system, such as a restore after minimising, and must not pull
    // back a window the user has moved.
    ui::Tela::showEvent(e);
    // The control screens open at the top left corner of the desktop.
    if (!e->spontaneous())
        move(ui::areaDisponivel(this).topLeft());
}

// Call it after montarLista: LIMPAR_CAMPOS uses numero_, which is only set there.
void TelaControle::iniciar()
{
    guardar(ui::proc::Form_Load, QStringLiteral("Form_Load "), [this] {
        reiniciarEm(ui::modo::INICIAR);
    });
}

// Takes the first type whose title equals LBLOUTROFORM. With no match PRC and the window title
// keep their values, and a type with an empty cabecalho leaves the previous heading in place.
// While PRC is empty the name is looked up for 0 and the actions are not filled.
void TelaControle::IDENTIFICAR_FORMULARIO()
{
    for (const Tipo &t : tipos_) {
        if (t.titulo != LBLOUTROFORM)
            continue;
        PRC = t.prc;
        setWindowTitle(t.legenda);
        if (!t.cabecalho.isEmpty())
            LBLMDADOS->setText(t.cabecalho);
        break;
    }
    LBLSELECAO = db::OBTER_NOME_PROCEDIMENTO_PRC(PRC.value_or(0));
    if (PRC)
        preencherAcoes();
}

// Only step 4090 gives INCLUIR; any other number, 4091 for instance, gives INFORMAR.
QString TelaControle::modoDoPasso(qint32 pse)
{
    return (pse == 4090 ? ui::modo::INCLUIR : ui::modo::INFORMAR).toString();
}

// False when no step is set, so callers need not test PSE first.
bool TelaControle::passoEntre(std::initializer_list<qint32> passos) const
{
    return PSE && std::find(passos.begin(), passos.end(), *PSE) != passos.end();
}

void TelaControle::trocarTipo(const QString &titulo)
{
    // The title has to be stored before the restart, since IDENTIFICAR_FORMULARIO finds the type
    // by it.
    LBLOUTROFORM = titulo;
    reiniciarEm(ui::modo::INICIAR);
}

// Meant to be called once: botoes_ is replaced on each call, but the layout keeps its earlier
// items and would gain another stretch. The help and exit buttons are appended here, so callers
// leave them out. The same list later drives esconderBotoes.
void TelaControle::montarLinhaBotoes(std::initializer_list<QPushButton *> botoes)
{
    botoes_.assign(botoes);
    botoes_.push_back(BTAJUDA);
    botoes_.push_back(BTSAIR);
    // Square buttons of 1000 twips a side.
    const int lado = ui::Grade::twipsParaPixels(1000);
    for (QPushButton *b : botoes_) {
        // Push buttons in a dialog are auto-default in Qt, so Enter could press one of them; here
        // Enter belongs to the input boxes.
        b->setAutoDefault(false);
        b->setMinimumSize(lado, lado);
        linhaBotoes_->addWidget(b);
    }
    linhaBotoes_->addStretch(1);
}

// Pages are numbered from 0 in the order of these calls, and mostrarInicio and mostrarPagina take
// that number. Changing the order of calls changes which page they open.
void TelaControle::adicionarPagina(QWidget *quadro, const QString &legenda)
{
    auto *pagina = new QWidget(TABGERAL);
    (new QVBoxLayout(pagina))->addWidget(quadro);
    TABGERAL->addTab(pagina, legenda);
}

void TelaControle::esconderBotoes()
{
    // Everything in the row is hidden except the help button, which is shown. A button never
    // handed to montarLinhaBotoes is not touched.
    for (QPushButton *b : botoes_)
        b->setVisible(b == BTAJUDA);
}

// The blank state from which a mode shows what it needs. It undoes the hiding of TABGERAL done by
// carregarLista, but leaves the grid and FRATOTAL as they are.
void TelaControle::esconderObjetos()
{
    esconderBotoes();
    PAINEL->hide();
    FRADADOS->hide();
    TABGERAL->show();
    // Tabs are hidden, not removed, so their indexes stay valid for the methods that show them
    // again.
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    FRAOPCAO->show();
    LBLAJUDA->show();
}

// Only shows things and hides nothing, so it counts on esconderObjetos having cleared the screen
// before.
void TelaControle::mostrarInicio(int abaInformacao)
{
    BTSAIR->show();
    BTCHQ_EMITIDO->show();
    BTCHQ_RECEBIDO->show();
    LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
    TABGERAL->setTabVisible(abaInformacao, true);
    // Hiding the current tab makes Qt move to another one, so the wanted page is selected
    // explicitly.
    TABGERAL->setCurrentIndex(abaInformacao);
    FRADADOS->show();
    // CMBDATA_Click disables this list, even when carregarCombosPesquisa calls it, so the start
    // state has to enable it again.
    CMBSEL->setEnabled(true);
}

void TelaControle::mostrarPagina(int aba, const QString &ajuda)
{
    BTCANCELAR->show();
    BTSAIR->show();
    LBLAJUDA->setText(ajuda);
    TABGERAL->setTabVisible(aba, true);
    TABGERAL->setCurrentIndex(aba);
}

void TelaControle::LIMPAR_CAMPOS()
{
    // Does not touch the period boxes; CMBDATA_Click empties those when PERIODO is chosen.
    limparParte();
    numero_->clear();
    MSKDATA->setText(QString());
}

void TelaControle::carregarCombosPesquisa(const QString &ordemInicial)
{
    PAINEL->definirTipos({QStringLiteral("CLIENTE"), QStringLiteral("FORNECEDOR"), QStringLiteral("FABRICANTE")});
    // Cleared first so that a repeated load does not double the entries. The initial order is
    // added as the last entry and then selected.
    CMBORDENAR->clear();
    CMBORDENAR->addItems({QStringLiteral("NR DUPLICATA"), QStringLiteral("NOME"), QStringLiteral("EMISSÃO"),
                          QStringLiteral("VENCIMENTO"), QStringLiteral("NR CONTA"), ordemInicial});
    // Setting the text in code does not emit activated, so no search starts here.
    CMBORDENAR->setCurrentText(ordemInicial);
    CMBDATA->clear();
    CMBDATA->addItems({QStringLiteral("TODOS"), QStringLiteral("MES ATUAL"), QStringLiteral("DIA/MES/ANO"),
                       QStringLiteral("MES/ANO"), QStringLiteral("ANO"), QStringLiteral("PERIODO")});
    CMBDATA->setCurrentText(QStringLiteral("TODOS"));
    // For the same reason the date handler is called by hand. It also disables CMBSEL and shows
    // BTCANCELAR, so a mode that wants them otherwise must set them after this call.
    guardar(etiquetas_.CMBDATA_Click, QStringLiteral("CMBDATA_Click"), [this] { CMBDATA_Click(); });
}

// ---- Party selector ----------------------------------------------------------------

void TelaControle::limparParte()
{
    // The panel is emptied before mostrarParte, which decides from the party's CRS which frame to
    // show.
    PAINEL->limpar();
    PAINEL->CMBTIPORAZAO->setCurrentIndex(-1);
    PAINEL->CMBRAZAOSOCIAL->clear();
    mostrarParte();
}

void TelaControle::mostrarParte()
{
    // Exactly one of the two frames is made visible: the selector while CRS is empty, the chosen
    // party once it is filled.
    const bool escolhida = !PAINEL->parte.CRS.isEmpty();
    PAINEL->FRARAZAO->setVisible(!escolhida);
    PAINEL->FRAMOSTRARRS->setVisible(escolhida);
}

// ---- Date filter and ordering --------------------------------------------------------

void TelaControle::CMBDATA_Click()
{
    LBLINICIO->hide();
    LBLFIM->hide();
    CMBSEL->setEnabled(false);
    BTCANCELAR->show();
    const QString tipo = CMBDATA->currentText();
    auto data = [this](QStringView mascara, const QString &texto) {
        LBLMDATA->show();
        MSKDATA->show();
        MSKDATA->setEnabled(true);
        // The mask goes in before the text, so a date is written under the mask of its own kind.
        // An empty text leaves the box's content alone.
        MSKDATA->setMascara(mascara);
        if (!texto.isEmpty())
            MSKDATA->setText(texto);
        MSKDATA->setFocus(Qt::OtherFocusReason);
    };
    if (tipo == u"DIA/MES/ANO") {
        // Only the full date is offered with a starting value, the session's date.
        data(ui::mascara::DATA, texto::FORMATAR_DATA(sessao().data));
    } else if (tipo == u"MES/ANO" || tipo == u"MES ATUAL") {
        data(ui::mascara::MES_ANO, QString());
    } else if (tipo == u"ANO") {
        data(u"____", QString());
    } else if (tipo == u"PERIODO") {
        for (QWidget *w : std::initializer_list<QWidget *>{MSKDATAINICIO, MSKDATAFIM, LBLINICIO, LBLFIM})
            w->show();
        MSKDATAINICIO->setEnabled(true);
        MSKDATAFIM->setEnabled(true);
        MSKDATAINICIO->setText(QString());
        MSKDATAFIM->setText(QString());
        MSKDATAINICIO->setFocus(Qt::OtherFocusReason);
    }
}

void TelaControle::CMBORDENAR_Click()
{
    // A new order takes effect by reading the list again, not by sorting the rows already in the
    // grid.
    if (!CMBORDENAR->currentText().isEmpty())
        carregarLista();
}

// ---- The result list and its totals ----------------------------------------------------

void TelaControle::montarLista(ui::Grade *grade, QLineEdit *numero, EtiquetasLista etiquetas)
{
    // Must run once, after the constructor and before any clearing or search, as both use these
    // pointers without testing them.
    lista_ = grade;
    numero_ = numero;
    etiquetasLista_ = std::move(etiquetas);

    auto *corpo = static_cast<QVBoxLayout *>(this->corpo()->layout());
    corpo->addWidget(lista_, 1);
    corpo->addWidget(FRATOTAL);
    // The grid stays out of sight until the first search, when carregarLista puts it in the place
    // of the tabs.
    lista_->hide();

    // Eighteen digits always fit in the qint64 key, whose largest value has nineteen.
    numero_->setMaxLength(18);
    ui::filtros::somenteDigitos(numero_);
    ui::filtros::enterExecuta(numero_, [this] {
        // Enter in the number box, like leaving it, only brings up the search button; the search
        // itself waits for the click.
        guardar(etiquetasLista_.teclaNumero.numero, etiquetasLista_.teclaNumero.nome, [this] { BTPESQUISAR->show(); });
    });
    ui::eventos::aoDeixar(numero_, [this] {
        guardar(etiquetasLista_.saidaNumero.numero, etiquetasLista_.saidaNumero.nome, [this] { BTPESQUISAR->show(); });
    });
}

// The single route for searches, whether from the button, the order list or Enter in a date box.
// The grid replaces the tabs even when nothing is found, with the warning given first.
void TelaControle::carregarLista()
{
    guardar(etiquetasLista_.carregar.numero, etiquetasLista_.carregar.nome, [this] {
        guardar(etiquetasLista_.ajustar.numero, etiquetasLista_.ajustar.nome, [this] { ajustarLista(); });
        // The box takes digits, but text pasted into it that reads as no number
        // still narrows, to nothing, never to every sheet.
        const QString numero = numero_->text().trimmed();
        const std::optional<qint64> chave = db::chaveNumerica(numero);
        // The condition groups as (empty or key) ? read : nothing. An empty box reads the list,
        // "123" reads it with key 123, and "12A", having no key, skips the read and ends in
        // avisarSemDados.
        const Listagem l = numero.isEmpty() || chave ? lerLista(chave) : Listagem{};
        if (l.linhas.empty()) {
            avisarSemDados();
        } else {
            lista_->adicionarLinhas(l.linhas);
            if (l.haMais)
                ui::Grade::avisarLimite(ui::Grade::LIMITE_PADRAO, this);
            // The item count is the number of rows placed in the grid, so when haMais is set more
            // rows exist than it says.
            mostrarTotais(static_cast<int>(l.linhas.size()), l.total);
        }
        lista_->setEnabled(true);
        TABGERAL->hide();
        lista_->show();
    });
}

void TelaControle::mostrarTotais(int linhas, const texto::Dinheiro &total)
{
    // Brings back what an earlier empty search may have hidden.
    BtImp->show();
    FRATOTAL->show();
    LBLDEBITO->setText(total.formatar());
    LBLSIGLAD->clear();
    LBLITG->setText(QString::number(linhas));
}

void TelaControle::avisarSemDados()
{
    ui::Mensagens::atual().mostrar(this, QStringLiteral("Não ocorreu Seleção de Dados !"), QStringLiteral("ATENÇÃO"),
                                   ui::Mensagens::Icone::Alerta, ui::Mensagens::Botoes::Ok);
    // With no rows there is nothing to print; mostrarTotais shows the button again after a search
    // that finds some.
    BtImp->hide();
    // The totals stand under the list: an earlier search's total and count beside
    // this empty list would read as its own.
    LBLDEBITO->clear();
    LBLSIGLAD->clear();
    LBLITG->clear();
    FRATOTAL->hide();
}

} // namespace arv::tesouraria

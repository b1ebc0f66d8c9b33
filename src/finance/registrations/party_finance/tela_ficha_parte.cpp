/*
 * Builds and drives what the finance record screens of parties have in common: the search, the
 * holder's page, the status lights, the buttons and the checks on the two payment selectors. The
 * montar methods arrange widgets the constructor has already created. After that, LBLPROCESSO (the
 * current step) and LBLCRS (the key of the party in hand) decide what is shown and what may run. A
 * pick in the search sets both, then goes through consistir and INICIAR_TELA. The checks return
 * nullopt to pass, or an inconsistency whose message has already been dealt with.
 */
#include "finance/registrations/party_finance/tela_ficha_parte.h"

#include "checks/status_etapas.h"
#include "core/records/status.h"
#include "core/ui/avisos.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/tela.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "finance/registrations/accounts/exibicao_titular.h"
#include "finance/registrations/party_finance/ficha_parte_dados.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::cadastros {

using ui::nomeado;
namespace kit = ui::kit;

namespace {

// Guard procedure numbers the two screens share.
namespace proc {
constexpr int CmbOpcao_Click = 10;
constexpr int BtExcluir_Click = 105;
} // namespace proc

// Title of the messages shown through falha; the delete question carries its own.
const QString kTituloValidacao = QStringLiteral("ATENÇÃO MENSAGEM DO SISTEMA ARVENTIS AO USUARIO");

} // namespace

// A null field becomes an empty text, so writing it to a label wipes what the label showed for an
// earlier party.
QString TelaFichaParte::texto(const db::Campo &c)
{
    return c.value_or(QString());
}

// Turns the "nothing chosen" code 0 into an absent key: 0 gives nullopt, 7 gives 7.
std::optional<qint32> TelaFichaParte::chaveOuNada(qint32 k)
{
    return k != 0 ? std::optional<qint32>(k) : std::nullopt;
}

// The message is shown here, before returning; the result carries just the widget to focus, not
// the text. A null foco is accepted and names no widget, as consistirOperacoes and consistirParte
// need.
ui::Inconsistencia TelaFichaParte::falha(const QString &texto, QWidget *foco)
{
    ui::Mensagens::atual().mostrar(this, texto, kTituloValidacao, ui::Mensagens::Icone::Informacao,
                                   ui::Mensagens::Botoes::Ok);
    return ui::Inconsistencia::jaMostrada(foco);
}

// Creates the widgets with this screen as parent; their places come later from the montar methods.
// CMBOPCAO and CMBORDENAR must stay typeable: QComboBox::lineEdit() is null on a list that is not
// editable, and the body below uses it.
TelaFichaParte::TelaFichaParte(qint32 cfs, const QString &legendaStatus, const db::Sessao &sessao, QWidget *pai)
    : ui::Tela(u'F', cfs, sessao, pai),
      LBLAJUDA(kit::rotulo(this, "LBLAJUDA", kDado)),
      FRAOPCAO(kit::quadro(this, "FRAOPCAO", QStringLiteral("SELECIONE"))),
      CMBOPCAO(kit::lista(this, "CMBOPCAO", {.digitavel = true})),
      FRAORDEN(kit::quadro(this, "FRAORDEN", QStringLiteral("ORDENAR POR"))),
      CMBORDENAR(kit::lista(this, "CMBORDENAR", {.digitavel = true})),
      PESQUISA(nomeado(new partes::PesquisaPartes(this), "PESQUISA")),
      TABGERAL(nomeado(new QTabWidget(this), "TABGERAL")),
      FRARAZAOSOCIAL(kit::quadro(this, "FRARAZAOSOCIAL")),
      LBLTIPORAZAO(kit::rotulo(this, "LBLTIPORAZAO", kDado)),
      LBLRAZAOSOCIAL(kit::rotulo(this, "LBLRAZAOSOCIAL", kDado)),
      LBLCNPJCPF(kit::rotulo(this, "LBLCNPJCPF", kDado)),
      LBLIERG(kit::rotulo(this, "LBLIERG", kDado)),
      LBLENDERECO(kit::rotulo(this, "LBLENDERECO", kDado)),
      LBLNUMERO(kit::rotulo(this, "LBLNUMERO", kDado)),
      LBLCOMPLEMENTO(kit::rotulo(this, "LBLCOMPLEMENTO", kDado)),
      LBLBAIRRO(kit::rotulo(this, "LBLBAIRRO", kDado)),
      LBLCIDADE(kit::rotulo(this, "LBLCIDADE", kDado)),
      LBLUFDESTINO(kit::rotulo(this, "LBLUFDESTINO", kDado)),
      LBLCEP(kit::rotulo(this, "LBLCEP", kDado)),
      LBLddd(kit::rotulo(this, "LBLddd", kDado)),
      LBLTELEFONE(kit::rotulo(this, "LBLTELEFONE", kDado)),
      LBLEMAIL(kit::rotulo(this, "LBLEMAIL", kDado)),
      LBLCONTATO_PRINCIPAL(kit::rotulo(this, "LBLCONTATO_PRINCIPAL", kDado)),
      FRAOUTRASINFO(kit::quadro(this, "FRAOUTRASINFO")),
      FRAMOSTRA(kit::quadro(this, "FRAMOSTRA", legendaStatus)),
      LBLSPS(kit::rotulo(this, "LBLSPS", kDado)),
      LBLSTATUSARVENTIS(kit::rotulo(this, "LBLSTATUSARVENTIS", kDado)),
      LBLSTATUSPARADO(kit::rotulo(this, "LBLSTATUSPARADO", kDado))
{
    // At least 18 characters wide; the lists keep sizing to their texts.
    CMBOPCAO->setMinimumContentsLength(18);
    CMBORDENAR->setMinimumContentsLength(18);
    // A typed mode or order is a word compared with the listed ones, no more.
    CMBOPCAO->lineEdit()->setMaxLength(20);
    CMBORDENAR->lineEdit()->setMaxLength(20);
    // Typed in capitals, as everything on these screens, so "codigo" is the listed word.
    ui::filtros::maiusculas(CMBOPCAO);
    ui::filtros::maiusculas(CMBORDENAR);
    // Top-left, 12000 x 9000 twips; the screen grows within the monitor where its body needs it.
    move(0, 0);
    // A twip is 1/1440 inch, so at 96 dpi one pixel is 15 twips and this size comes to 800 x 600
    // pixels.
    resize(ui::Grade::twipsParaPixels(12000), ui::Grade::twipsParaPixels(9000));
    // The step list and the help line belong to the frame "SELECIONE".
    linhaAcao()->removeWidget(CMBSEL);
    // These screens record their cancel button's failures under its own name.
    renomearProcedimento(ui::proc::BtCancelar_Click, etiqueta(ui::proc::BtCancelar_Click),
                         QStringLiteral("BTCancel_Click"));
}

TelaFichaParte::~TelaFichaParte() = default;

// Fills the frame "SELECIONE" and connects the search to the screen. Meant to run once per screen:
// a second run would try to put new layouts on frames that have one and would connect the
// reactions twice, so one pick would run GRIDDADOS_Click two times.
void TelaFichaParte::montarPesquisa(const partes::RegistroPartes &registro,
                                    const partes::ProcedimentosPesquisa &procedimentos)
{
    // The mode box lists nothing: it only shows "DIRETO GRID", set on entering the search.
    CMBORDENAR->addItems({QStringLiteral("NOME"), QStringLiteral("CODIGO")});
    (new QHBoxLayout(FRAORDEN))->addWidget(CMBORDENAR);
    // Row 0 holds step, mode and order, with the empty column 3 taking the spare width; the help
    // line and the search span the four columns below, and row 2 takes the spare height. CMBSEL is
    // free to be placed here because the constructor took it out of the action line.
    auto *op = new QGridLayout(FRAOPCAO);
    op->addWidget(CMBSEL, 0, 0);
    op->addWidget(CMBOPCAO, 0, 1);
    op->addWidget(FRAORDEN, 0, 2);
    op->setColumnStretch(3, 1);
    op->addWidget(LBLAJUDA, 1, 0, 1, 4);
    op->addWidget(PESQUISA, 2, 0, 1, 4);
    op->setRowStretch(2, 1);
    PESQUISA->definirRegistro(registro);
    // Every matching party is listed; a typed "%" or "_" keeps its pattern meaning.
    PESQUISA->definirLimite(0);
    PESQUISA->definirCuringas(true);
    PESQUISA->vincular(this, procedimentos);
    connect(PESQUISA, &partes::PesquisaPartes::parteEscolhida, this,
            [this](const partes::ParteEncontrada &p) { GRIDDADOS_Click(p); });
    // Both boxes take typed text: another mode than "DIRETO GRID" lists every live party,
    // another order than the two listed leaves the server's.
    connect(CMBOPCAO, &QComboBox::currentTextChanged, this,
            [this](const QString &t) { PESQUISA->definirPorNome(t == u"DIRETO GRID"); });
    // Runs at each change of the text, not just on a pick from the list, so an unfinished word
    // such as "COD" matches neither name and asks for no order.
    connect(CMBORDENAR, &QComboBox::currentTextChanged, this, [this](const QString &t) {
        PESQUISA->definirOrdem(t == u"CODIGO" ? partes::OrdemPartes::Codigo
                               : t == u"NOME" ? partes::OrdemPartes::Nome
                                              : partes::OrdemPartes::Nenhuma);
    });
}

// Moves FRARAZAOSOCIAL into a new tab, the stretch keeping it at the top, and hands the frame's
// form layout back to the caller. The labels come from the same RotulosTitular::daTela that
// mostrarCadastroParte uses, so the labels laid out here are those filled there.
QFormLayout *TelaFichaParte::montarPaginaTitular(const QString &titulo, const QString &legendaDocumento,
                                                 const QString &legendaInscricao)
{
    auto *pagina = new QWidget(TABGERAL);
    auto *v = new QVBoxLayout(pagina);
    v->addWidget(FRARAZAOSOCIAL);
    v->addStretch(1);
    QFormLayout *f =
        montarQuadroTitular(FRARAZAOSOCIAL, RotulosTitular::daTela(this), legendaDocumento, legendaInscricao);
    TABGERAL->addTab(pagina, titulo);
    return f;
}

// Creates the lights and writes their pointers into luzes, whose size sets how many there are.
// nomes and legendas must have at least as many entries, and porLinha must not be zero, as it
// divides.
void TelaFichaParte::montarLuzes(std::span<QLabel *> luzes, std::span<const char *const> nomes,
                                 std::span<const char *const> legendas, int porLinha, int passoLinha)
{
    auto *g = new QGridLayout(FRAMOSTRA);
    const int n = static_cast<int>(luzes.size());
    for (int i = 0; i < n; ++i) {
        luzes[i] = kit::rotulo(FRAMOSTRA, nomes[i]);
        luzes[i]->setFixedSize(18, 18);
        // mostrarLuzes colours a light through the Window role of its palette; without this a
        // plain label would not paint that background.
        luzes[i]->setAutoFillBackground(true);
        // Each light takes two columns, itself and its caption. With 6 to a row and a row step of
        // 2, light 7 gives 7 / 6 * 2 = row 2 and (7 % 6) * 2 = column 2, its caption in column 3.
        // The division must come before the product, since it drops the remainder.
        g->addWidget(luzes[i], i / porLinha * passoLinha, (i % porLinha) * 2);
        g->addWidget(kit::legenda(FRAMOSTRA, QString::fromUtf8(legendas[i])), i / porLinha * passoLinha,
                     (i % porLinha) * 2 + 1);
    }
    // First row below the lights, counted in full rows: 12 lights, 6 to a row, step 2, fill rows 0
    // and 2 and give row 4 here. The number of lights should be a multiple of porLinha, as a
    // part-filled last row is not counted. The two texts span the columns left beside LBLSPS, 6 *
    // 2 - 1 = 11 in this case.
    const int abaixo = n / porLinha * passoLinha;
    g->addWidget(LBLSPS, abaixo, 0);
    g->addWidget(LBLSTATUSARVENTIS, abaixo, 1, 1, porLinha * 2 - 1);
    g->addWidget(LBLSTATUSPARADO, abaixo + 1, 1, 1, porLinha * 2 - 1);
}

void TelaFichaParte::montarCorpo()
{
    // The local name hides the method corpo() even within its own initializer, hence the this->.
    auto *corpo = new QVBoxLayout(this->corpo());
    corpo->setContentsMargins(0, 0, 0, 0);
    corpo->addWidget(FRAOPCAO, 1);
    corpo->addWidget(TABGERAL, 3);
}

// The loop drops what botao returns: the calls are made for their effect, in the order listed.
// Names and captions are changed after it. Of these buttons, only the delete one has its click
// connected here.
void TelaFichaParte::criarBotoes()
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar, Botao::BTAJUDA,
                    Botao::BTSAIR})
        botao(b);
    // The save and cancel buttons carry these screens' own names; help and exit
    // their own captions.
    botao(Botao::BTSALVAR)->setObjectName(QStringLiteral("BtSalvar"));
    botao(Botao::BtCancelar)->setObjectName(QStringLiteral("BTCancel"));
    botao(Botao::BTAJUDA)->setText(QStringLiteral("AJUDA"));
    botao(Botao::BTSAIR)->setText(QStringLiteral("&Sair"));
    botao(Botao::BtExcluir)->setToolTip(QStringLiteral("EXCLUI O ITEM SELECIONADO"));
    connect(botao(Botao::BtExcluir), &QPushButton::clicked, this, [this] {
        guardar(proc::BtExcluir_Click, QStringLiteral("BtExcluir_Click "), [this] { BtExcluir_Click(); });
    });
}

// The guards are found by position, so the array must follow the order of SeletorOperacao::Etapa:
// Tipo, Forma, Operacao, Parcela, Prazo. A pick of the operation (value 2) takes the third entry.
// An entry with an empty etiqueta runs under its procedure number, any other under that tag.
void TelaFichaParte::guardarEtapas(SeletorOperacao *seletor, const std::array<GuardaEtapa, 5> &guardas)
{
    // A payment on term leaves the form to choose: the focus goes there.
    connect(seletor, &SeletorOperacao::tipoEscolhido, this, [seletor](qint32 tOPFI) {
        if (tOPFI == 1)
            seletor->CMBFORMA_OPFI->setFocus();
    });
    // The array is captured by value because the selector keeps this function long after the call
    // has returned.
    seletor->definirGuarda([this, guardas](SeletorOperacao::Etapa e, const std::function<void()> &corpo) {
        const GuardaEtapa &g = guardas.at(static_cast<std::size_t>(e));
        if (g.etiqueta.isEmpty())
            guardar(g.procedimento, g.nome, corpo);
        else
            guardar(g.etiqueta, g.nome, corpo);
    });
}

// With layoutProprio false the selector places nothing, so the caller must put its five combos in
// a frame. The names are bare pointers and copying them does not copy the text: pass literals or
// texts that outlive the selector.
SeletorOperacao *TelaFichaParte::seletor(QWidget *pai, Lado lado, PerfilSeletor perfil, bool servico,
                                         const NomesSeletor &nomes)
{
    ConfiguracaoSeletor c;
    c.lado = lado;
    c.perfil = perfil;
    c.layoutProprio = false;
    c.servico = servico;
    c.nomes = nomes;
    return new SeletorOperacao(c, pai);
}

// Resets the search, the address and contact labels and the key. With LBLCRS empty, consistirParte
// refuses and excluirFicha does nothing. The type and document labels are not cleared here;
// mostrarCadastroParte rewrites them for each party.
void TelaFichaParte::LIMPAR_CAMPOS()
{
    PESQUISA->limpar();
    for (QLabel *l : {LBLBAIRRO, LBLCEP, LBLCIDADE, LBLCOMPLEMENTO, LBLCONTATO_PRINCIPAL, LBLddd, LBLEMAIL, LBLENDERECO,
                      LBLNUMERO, LBLRAZAOSOCIAL, LBLTELEFONE, LBLUFDESTINO})
        l->clear();
    LBLCRS.reset();
}

// Puts the order back to "NOME" when the step is INFORMAR; in other steps the chosen order stays
// as it is.
void TelaFichaParte::CARREGAR_COMBO()
{
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        CMBORDENAR->setCurrentIndex(CMBORDENAR->findText(QStringLiteral("NOME")));
        CMBORDENAR->setEditText(QStringLiteral("NOME")); // over any text typed before
    }
}

// Writes each label even when the field is null, so nothing of an earlier party remains. LBLIERG
// and LBLCNPJCPF serve two kinds of holder: class F shows RG and CPF, class J shows IE and CNPJ.
void TelaFichaParte::mostrarCadastroParte(const CadastroParte &c, const QString &nome)
{
    LBLTIPORAZAO->setVisible(true);
    // A type the type table lacks names nothing: not the party shown before.
    LBLTIPORAZAO->setText(texto(c.tipoRS));
    LBLRAZAOSOCIAL->setText(nome);
    mostrarEnderecoTitular(c, RotulosTitular::daTela(this));
    const QString classe = texto(c.classe);
    if (classe == u"F") {
        LBLIERG->setText(texto(c.rg));
        LBLCNPJCPF->setText(texto(c.cpf));
    } else if (classe == u"J") {
        LBLIERG->setText(texto(c.ie));
        LBLCNPJCPF->setText(texto(c.cnpj));
    } else {
        // No document kind (or no class): none of the party shown before.
        LBLIERG->clear();
        LBLCNPJCPF->clear();
    }
}

// Reads the status from LBLSPS, which must be filled before the call. Lights first take the colour
// of step 'E', then each character of the text from etapas colours the light at its position. The
// light at luzSemInicio skips the first pass and keeps its colour unless its own character gives a
// valid one; an index past the end exempts none.
void TelaFichaParte::mostrarLuzes(std::span<QLabel *const> luzes, std::size_t luzSemInicio,
                                  QString (*etapas)(qint32))
{
    const QString sps = LBLSPS->text();
    if (!sps.isEmpty())
        LBLSTATUSARVENTIS->setText(db::OBTER_STATUS(QStringLiteral("ARVENTIS"), sps.toInt()));
    const auto pintar = [](QLabel *l, const QColor &cor) {
        QPalette p = l->palette();
        p.setColor(QPalette::Window, cor);
        l->setPalette(p);
    };
    for (std::size_t i = 0; i < luzes.size(); ++i)
        if (i != luzSemInicio)
            pintar(luzes[i], verificacoes::corDaEtapa(u'E'));
    // Without a status the lights stay at their starting colour and both texts are emptied; etapas
    // is not called.
    if (sps.isEmpty()) {
        LBLSTATUSPARADO->clear();
        LBLSTATUSARVENTIS->clear();
        return;
    }
    const QString t = etapas(sps.toInt());
    const int n = static_cast<int>(luzes.size());
    // The text may be shorter than the row of lights, and a character without a valid colour
    // leaves its light as it was.
    for (int i = 0; i < n && i < t.size(); ++i) {
        const QColor cor = verificacoes::corDaEtapa(t.at(i));
        if (cor.isValid())
            pintar(luzes[i], cor);
    }
    // What follows the lights' characters is text to show, up to 40 characters. With 12 lights and
    // a text of 20, characters 0 to 11 colour lights and the last 8 land here; a text of 12 or
    // fewer empties the label.
    LBLSTATUSPARADO->setText(t.mid(n, 40));
    QFont f = LBLSTATUSARVENTIS->font();
    // 54 characters still get size 10; from 55 on the size is 8.
    f.setPointSize(LBLSTATUSARVENTIS->text().size() < 55 ? 10 : 8);
    LBLSTATUSARVENTIS->setFont(f);
    if (LBLSTATUSPARADO->text().size() > 15) {
        QFont p = LBLSTATUSPARADO->font();
        p.setPointSize(8);
        LBLSTATUSPARADO->setFont(p);
    }
}

// Hides the parts first, then shows those of the current step. Returns true only in step SEL, with
// a party in hand. The tabs were each hidden on the way, so the caller must then make visible the
// ones it wants. manter wins over consultar for the help text; with neither, the help keeps its
// earlier text.
bool TelaFichaParte::mostrarPesquisa(bool manter, bool consultar)
{
    for (QWidget *w : std::initializer_list<QWidget *>{FRAOPCAO, FRAORDEN, CMBOPCAO, LBLAJUDA, TABGERAL})
        w->hide();
    for (int i = 0; i < TABGERAL->count(); ++i)
        TABGERAL->setTabVisible(i, false);
    // Undoes the locking done in step SEL. CMBSEL needs its own call: Qt keeps a widget that was
    // disabled by itself disabled when its parent is enabled again.
    FRAOPCAO->setEnabled(true);
    CMBSEL->setEnabled(true);
    PESQUISA->FRAGRID->show();
    PESQUISA->GRIDDADOS->show();
    if (LBLPROCESSO == ui::modo::INICIAR) {
        FRAOPCAO->show();
        PESQUISA->FRAGRID->hide();
        LBLAJUDA->setText(QStringLiteral("SELECIONE UMA DAS OPÇOES E SIGA A TELA DE AJUDA"));
        LBLAJUDA->show();
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        return false;
    }
    if (LBLPROCESSO == ui::modo::INFORMAR) {
        FRAOPCAO->show();
        FRAORDEN->show();
        CMBOPCAO->show();
        // Whatever was typed over it before, the search starts by name again.
        CMBOPCAO->setEditText(QStringLiteral("DIRETO GRID"));
        // The body is empty because the mode is applied by the text connection made in
        // montarPesquisa; what runs here is guardar itself, under this procedure's number.
        guardar(proc::CmbOpcao_Click, QStringLiteral("CmbOpcao_Click"), [] {});
        PESQUISA->AJUSTAR_GRIDSELRAZAO();
        PESQUISA->FRAGRID->TXTPESQUISA->setFocus();
        return false;
    }
    if (LBLPROCESSO != ui::modo::SEL)
        return false;
    // A party in hand: the step stays on show, the search gives way to the record.
    FRAOPCAO->show();
    FRAOPCAO->setEnabled(false);
    CMBSEL->setEnabled(false);
    PESQUISA->FRAGRID->hide();
    PESQUISA->GRIDDADOS->hide();
    LBLAJUDA->show();
    if (manter)
        LBLAJUDA->setText(QStringLiteral("TECLE ALTERAR PARA EDITAR OS DADOS DO CADASTRO"));
    else if (consultar)
        LBLAJUDA->setText(QStringLiteral("DADOS DISPONIVEL PARA CONSULTA"));
    TABGERAL->show();
    return true;
}

// Starts from help and exit alone, which is all step INICIAR has. Later steps add cancel, and SEL
// with manter adds alter and delete. Save is left hidden in each case; abrirParaAlterar brings it
// up. Returns true only in step SEL, like mostrarPesquisa.
bool TelaFichaParte::mostrarBotoesFicha(bool manter)
{
    for (Botao b : {Botao::BTSALVAR, Botao::BtAlterar, Botao::BtExcluir, Botao::BtCancelar})
        botao(b)->hide();
    botao(Botao::BTAJUDA)->show();
    botao(Botao::BTSAIR)->show();
    if (LBLPROCESSO == ui::modo::INICIAR)
        return false;
    botao(Botao::BtCancelar)->show();
    if (LBLPROCESSO != ui::modo::SEL)
        return false;
    if (manter) {
        botao(Botao::BtAlterar)->show();
        botao(Botao::BtExcluir)->show();
    }
    return true;
}

void TelaFichaParte::GRIDDADOS_Click(const partes::ParteEncontrada &parte)
{
    // Key and step are set before the check and the redraw, since consistirParte reads LBLCRS and
    // the show methods read LBLPROCESSO.
    LBLCRS = parte.CRS;
    LBLPROCESSO = ui::modo::SEL.toString();
    if (!consistir())
        return;
    INICIAR_TELA();
    // A party gone or deleted since the list was read leaves none chosen: the user is
    // back at the list of the step.
    if (!LBLCRS)
        reiniciarEm(ui::modo::INFORMAR);
}

std::optional<ui::Inconsistencia>
TelaFichaParte::consistirParte(const std::function<db::Verificacao(qint32)> &verificar)
{
    // Without a party the test stops at the first half and verificar is not called, so *LBLCRS is
    // read only when there is a key.
    if (!LBLCRS || !ui::aceitar(verificar(*LBLCRS), this))
        return ui::Inconsistencia::jaMostrada(nullptr);
    return std::nullopt;
}

// Stops at the first gap, level by level: both types, both forms, then both operations. A missing
// service type is thus reported before a missing commerce form. Type and operation are judged by
// code and the form by its text, so an operation shown by name alone, with OPFI still 0, is
// refused.
std::optional<ui::Inconsistencia> TelaFichaParte::consistirOperacoes(const SeletorOperacao *com,
                                                                    const SeletorOperacao *serv, const QString &parte,
                                                                    bool focoNaOperacao)
{
    const EscolhaOperacao &ec = com->escolha();
    const EscolhaOperacao &es = serv->escolha();
    if (ec.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -COMERCIO  !"),
                     com->CMBTIPO_OPFI);
    if (es.tOPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar o O TIPO DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"),
                     serv->CMBTIPO_OPFI);
    if (ec.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -COMERCIO  !"),
                     com->CMBFORMA_OPFI);
    if (es.forma.isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o O FORMA DE OPERAÇÃO FINANCEIRA -SERVIÇO  !"),
                     serv->CMBFORMA_OPFI);
    if (ec.OPFI == 0)
        return falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO ") + parte
                         + QStringLiteral(" - COMERCIO !"),
                     focoNaOperacao ? com->CMBOPFI : nullptr);
    if (es.OPFI == 0) {
        // The result is kept in a variable so that the message comes first and the tab order call
        // after it.
        ui::Inconsistencia f = falha(QStringLiteral("É Obrigatório Informar A OPERAÇÃO FINANCEIRA DE FATURAMENTO DO ")
                                         + parte + QStringLiteral(" - SERVIÇO !"),
                                     focoNaOperacao ? serv->CMBOPFI : nullptr);
        if (!focoNaOperacao)
            ui::primeiroNaTabulacao(serv->CMBOPFI);
        return f;
    }
    return std::nullopt;
}

// Checks only a side whose type is 3: with type 1 for commerce and 3 for services, just the
// services' count and term are looked at. The count must be an item of the list, as text matching
// none leaves index -1; the term is judged by the stored pOPFI. Unlike consistirOperacoes, it
// finishes commerce before turning to services.
std::optional<ui::Inconsistencia> TelaFichaParte::consistirParcelas(SeletorOperacao *com, SeletorOperacao *serv)
{
    const auto faltando = [this](SeletorOperacao *s, const QString &texto, QWidget *foco) {
        // Sent on the selector's behalf before the message, so that the screen can show the
        // instalment part that holds the combo about to get the focus.
        Q_EMIT s->parcelamentoVisivel(true);
        return falha(texto, foco);
    };
    if (com->parcelado() && com->CMBPARCELA->currentIndex() < 0)
        return faltando(com, QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -COMERCIO  !"), com->CMBPARCELA);
    if (com->parcelado() && !com->escolha().pOPFI)
        return faltando(com, QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -COMERCIO  !"), com->CMBPRAZO_OPFI);
    if (serv->parcelado() && serv->CMBPARCELA->currentIndex() < 0)
        return faltando(serv, QStringLiteral("É Obrigatório Informar O NUMERO DE PARCELAS -SERVIÇO  !"), serv->CMBPARCELA);
    if (serv->parcelado() && !serv->escolha().pOPFI)
        return faltando(serv, QStringLiteral("É Obrigatório Informar O PRAZO DO BOLETO -SERVIÇO  !"), serv->CMBPRAZO_OPFI);
    return std::nullopt;
}

bool TelaFichaParte::modoEdicao() const
{
    return LBLPROCESSO == ui::modo::INCLUIR || LBLPROCESSO == ui::modo::ALTERAR;
}

// Switches a record on show to editing without redrawing it, so the fields keep the loaded values.
// Only the frames passed are enabled. From here modoEdicao is true, and alter and delete give way
// to save.
void TelaFichaParte::abrirParaAlterar(std::initializer_list<QWidget *> quadros)
{
    LBLPROCESSO = ui::modo::ALTERAR.toString();
    for (QWidget *q : quadros)
        q->setEnabled(true);
    botao(Botao::BTSALVAR)->show();
    botao(Botao::BtAlterar)->hide();
    botao(Botao::BtExcluir)->hide();
}

// Without a party in hand nothing is asked. Any answer other than Sim leaves the record as it is.
// The screen restarts after excluir has returned, so an exception from it skips the return to step
// INICIAR.
void TelaFichaParte::excluirFicha(void (*excluir)(qint32 crs))
{
    if (!LBLCRS)
        return;
    if (ui::Mensagens::atual().mostrar(this, QStringLiteral("Deseja Realmente Excluir essa Referencia Externa ?"),
                                       QStringLiteral("ATENÇÃO !"), ui::Mensagens::Icone::Nenhum,
                                       ui::Mensagens::Botoes::SimNao)
        != ui::Mensagens::Resposta::Sim)
        return;
    excluir(*LBLCRS);
    reiniciarEm(ui::modo::INICIAR);
}

} // namespace arv::cadastros

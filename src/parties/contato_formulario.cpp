/*
 * Builds the three-page contact form and moves a contact between the stored record, the widgets
 * and the structure a save writes. The codes behind the two lists live in the strings LBLCODCARGO
 * and LBLCODCONTATO, set by the list handlers or by mostrarContato(), and dados() reads those
 * strings rather than the lists. The number in LBLCODCTATO selects the contact that
 * mostrarContato() and both grid loaders read. Filling the form starts from limpar() and
 * carregarListas(), and verificar() comes before dados(), which reports no errors of its own. User
 * events go through tela_.guardar with a procedure number and name.
 */
#include "parties/contato_formulario.h"

#include "parties/sis_subfrmcadastro_idfone.h"

#include "core/db/configuracao.h"
#include "core/records/consultas_validacao.h"
#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/preencher_combo.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

namespace {

// The form's procedures, by their numbers in the contact screen's error tags.
namespace proc {
constexpr int CMBCARGO_Click = 10;
constexpr int CMBCONTATO_Click = 11;
constexpr int TXTEMAIL_KeyPress = 25;
constexpr int AJUSTAR_GRIDFONE = 26;
constexpr int CARREGAR_GRIDFONE = 27;
constexpr int AJUSTAR_GRIDCOM = 28;
constexpr int CARREGAR_GRIDCOM = 29;
constexpr int OPT9_Click = 32;
constexpr int TXTEMAIL_LostFocus = 49;
constexpr int MSKTELEFONE_KeyPress = 56;
constexpr int OPT8_Click = 59;
} // namespace proc

// The text a blank birthday box is compared with: limpar() writes it and nascimentoInvalido()
// accepts it, so both must keep the same characters.
const QString dataVazia = QStringLiteral("__/__/____");

using ui::nomeado;

// A non-editable combo shows a stored name even when its list lacks it.
void mostrarTexto(QComboBox *c, const QString &texto)
{
    // findText gives -1 for a missing name, which is then appended and selected: in a list of 5
    // items it lands at index 5. The added item stays until the list is refilled. setCurrentIndex
    // does not emit activated, so the click handler does not run and the code the caller has just
    // stored is kept.
    int i = c->findText(texto);
    if (i < 0) {
        c->addItem(texto);
        i = c->count() - 1;
    }
    c->setCurrentIndex(i);
}

// A birthday precedes the years the company books: any real day passes, and the
// year table is not asked.
std::optional<QString> nascimentoInvalido(const QString &data)
{
    // The birthday is optional, so a blank mask passes along with a date that can be read.
    if (data == dataVazia || texto::lerDataBrasil(data))
        return std::nullopt;
    // Only text that could not be read as a date gets here. checarData supplies the message; if it
    // accepts the text or gives no message, the fixed one is returned, so unreadable text is
    // refused either way.
    const texto::Checagem c = texto::checarData(data, db::anoCadastrado);
    return !c.ok && !c.mensagem.isEmpty() ? c.mensagem : QStringLiteral("O ANO INFORMADO NÃO E VALIDO ");
}

// The lists show at least 16 characters and widen to their longest item.
constexpr kit::Lista kLista{.largura = 16, .cresce = true};

} // namespace

// Many widgets are created without a parent and get one when their layout is attached to
// FRACONTATOS or a frame, so each must be added to a layout here. Frames that serve as a parent,
// such as FRACARGO for CMBCARGO, have to be created before their children.
FormularioContato::FormularioContato(ui::Tela &tela, QWidget *pai) : QGroupBox(pai), tela_(tela)
{
    setObjectName(QStringLiteral("FRADADOS"));
    TABCONTATO = nomeado(new QTabWidget(this), "TABCONTATO");
    (new QVBoxLayout(this))->addWidget(TABCONTATO);

    FRACONTATOS = kit::quadro(nullptr, "FRACONTATOS");
    LBLCODCTATO = kit::legenda(nullptr, QStringLiteral("NOVO"), "LBLCODCTATO");
    LBLDTCADASTRO = kit::rotulo(nullptr, "LBLDTCADASTRO");
    LBLDTATUALIZA = kit::rotulo(nullptr, "LBLDTATUALIZA");
    TXTCONTATO = kit::caixa(nullptr, "TXTCONTATO");
    TXTCONTATO->setMaxLength(100);
    ui::filtros::maiusculas(TXTCONTATO);
    CMBCONTATO = kit::lista(FRACONTATOS, "CMBCONTATO", kLista);
    FRACARGO = kit::quadro(nullptr, "FRACARGO", QStringLiteral("CARGO"));
    CMBCARGO = kit::lista(FRACARGO, "CMBCARGO", kLista);
    (new QHBoxLayout(FRACARGO))->addWidget(CMBCARGO);
    // The blank masks must match fone8Vazio() and fone9Vazio(), which the rest of the form uses to
    // recognise an empty phone. Their lengths matter too: 9 characters for eight digits, 11 for
    // nine.
    MSKTELEFONE = kit::caixaMascara(nullptr, "MSKTELEFONE", u"____.____");
    OPT8 = kit::opcao(nullptr, "OPT8", QStringLiteral("8 DIGITOS"));
    OPT9 = kit::opcao(nullptr, "OPT9", QStringLiteral("9 DIGITOS"));
    // setChecked does not emit clicked, so this picks the default without running
    // mostrarCelular(); the boxes shown change only when that method is called.
    OPT8->setChecked(true);
    MSKCELULAR8 = kit::caixaMascara(nullptr, "MSKCELULAR8", u"____.____");
    MSKCELULAR9 = kit::caixaMascara(nullptr, "MSKCELULAR9", u"_.____.____");
    TXTEMAIL = kit::caixa(nullptr, "TXTEMAIL");
    TXTEMAIL->setMaxLength(100);
    // Routes the box's events through eventFilter(), which is how TXTEMAIL_LostFocus() gets
    // called.
    TXTEMAIL->installEventFilter(this);
    FRADATANASC = kit::quadro(nullptr, "FRADATANASC", QStringLiteral("DT NASCIMENTO"));
    MSKNASCIMENTO = kit::caixaMascara(FRADATANASC, "MSKNASCIMENTO");
    (new QHBoxLayout(FRADATANASC))->addWidget(MSKNASCIMENTO);

    auto *g = new QGridLayout(FRACONTATOS);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("CODIGO .:")), 0, 0);
    g->addWidget(LBLCODCTATO, 0, 1);
    auto *datas = new QHBoxLayout;
    datas->addWidget(kit::legenda(nullptr, QStringLiteral("DT.CADASTRO")));
    datas->addWidget(LBLDTCADASTRO);
    datas->addSpacing(20);
    datas->addWidget(kit::legenda(nullptr, QStringLiteral("DT.ATUALIZAÇÃO")));
    datas->addWidget(LBLDTATUALIZA);
    datas->addStretch(1);
    g->addLayout(datas, 0, 2, 1, 2);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("NOME DO CONTATO .:")), 1, 0);
    g->addWidget(TXTCONTATO, 1, 1, 1, 3);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("TIPO DE CONTATO .:")), 2, 0);
    g->addWidget(CMBCONTATO, 2, 1);
    g->addWidget(FRACARGO, 2, 2, 1, 2);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("TELEFONE .:")), 3, 0);
    g->addWidget(MSKTELEFONE, 3, 1);
    auto *celular = new QHBoxLayout;
    celular->addWidget(kit::legenda(nullptr, QStringLiteral("CELULAR .:")));
    celular->addWidget(MSKCELULAR8);
    celular->addWidget(MSKCELULAR9);
    celular->addWidget(OPT8);
    celular->addWidget(OPT9);
    celular->addStretch(1);
    g->addLayout(celular, 3, 2, 1, 2);
    g->addWidget(kit::legenda(nullptr, QStringLiteral("EMAIL .:")), 4, 0);
    g->addWidget(TXTEMAIL, 4, 1);
    g->addWidget(FRADATANASC, 4, 2);
    g->setColumnStretch(3, 1);
    // Row 5 holds no widget; it takes the spare height, so the fields stay together at the top.
    g->setRowStretch(5, 1);
    // The order of the addTab calls fixes the page indexes 0, 1 and 2 that mostrarPaginas() uses.
    TABCONTATO->addTab(FRACONTATOS, QStringLiteral("Contato"));
    {
        auto *pagina = new QWidget;
        BTTELEFONE = kit::botao(pagina, "BTTELEFONE", QStringLiteral("TELEFONE"));
        GRIDFONE = nomeado(new ui::Grade(pagina), "GRIDFONE");
        GRIDFONE->fixarPrimeiraColuna();
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(BTTELEFONE, 0, Qt::AlignLeft);
        l->addWidget(GRIDFONE, 1);
        TABCONTATO->addTab(pagina, QStringLiteral("Outros Telefone"));
    }
    {
        auto *pagina = new QWidget;
        BTCOMUNICACAO = kit::botao(pagina, "BTCOMUNICACAO", QStringLiteral("MEIOS CONUNICAÇÃO"));
        GRIDCOM = nomeado(new ui::Grade(pagina), "GRIDCOM");
        GRIDCOM->fixarPrimeiraColuna();
        auto *l = new QVBoxLayout(pagina);
        l->addWidget(BTCOMUNICACAO, 0, Qt::AlignLeft);
        l->addWidget(GRIDCOM, 1);
        TABCONTATO->addTab(pagina, QStringLiteral("Outros Meios de Comunicação"));
    }
    connect(BTTELEFONE, &QPushButton::clicked, this, &FormularioContato::fonesPedidos);
    connect(BTCOMUNICACAO, &QPushButton::clicked, this, &FormularioContato::comunicacoesPedidas);

    // activated fires only when the user picks an item. Selections made in code, as in limpar() or
    // mostrarContato(), therefore do not look up a code again.
    connect(CMBCARGO, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBCARGO_Click, QStringLiteral("CMBCARGO_Click"), [this] { CMBCARGO_Click(); });
    });
    connect(CMBCONTATO, &QComboBox::activated, this, [this] {
        tela_.guardar(proc::CMBCONTATO_Click, QStringLiteral("CMBCONTATO_Click "), [this] { CMBCONTATO_Click(); });
    });
    connect(OPT8, &QRadioButton::clicked, this,
            [this] { tela_.guardar(proc::OPT8_Click, QStringLiteral("OPT8_Click "), [this] { mostrarCelular(); }); });
    connect(OPT9, &QRadioButton::clicked, this,
            [this] { tela_.guardar(proc::OPT9_Click, QStringLiteral("OPT9_Click "), [this] { mostrarCelular(); }); });
    // textEdited is not emitted by setText, so the correction made inside the handler does not
    // call it again.
    connect(TXTEMAIL, &QLineEdit::textEdited, this, [this](const QString &texto) {
        tela_.guardar(proc::TXTEMAIL_KeyPress, QStringLiteral("TXTEMAIL_KeyPress"), [this, &texto] {
            // The screen upper-cases what is typed; the e-mail goes back to lower case.
            if (texto == texto.toLower())
                return;
            // setText moves the cursor to the end, so its place is saved and put back. With
            // "joXao" and the cursor at 3, the box becomes "joxao" with the cursor still at 3, and
            // typing goes on mid-word.
            const int cursor = TXTEMAIL->cursorPosition();
            TXTEMAIL->setText(texto.toLower());
            TXTEMAIL->setCursorPosition(cursor);
        });
    });
    // Enter goes to the mobile box of the chosen option, since the other one is hidden by
    // mostrarCelular().
    ui::filtros::enterExecuta(MSKTELEFONE, [this] {
        tela_.guardar(proc::MSKTELEFONE_KeyPress, QStringLiteral("MSKTELEFONE_KeyPress"),
                      [this] { (OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9)->setFocus(); });
    });
}

// LBLCODCTATO is left alone, so contatoAtual() still returns the same contact after the fields are
// emptied.
void FormularioContato::limpar()
{
    CMBCARGO->setCurrentIndex(-1);
    TXTCONTATO->clear();
    TXTEMAIL->clear();
    LBLCODCARGO.clear();
    LBLCODCONTATO.clear();
    // The masked boxes get their blank pattern rather than an empty string, because verificar()
    // and dados() detect an empty box by comparing with that pattern.
    MSKTELEFONE->setText(fone8Vazio());
    MSKCELULAR8->setText(fone8Vazio());
    MSKCELULAR9->setText(fone9Vazio());
    MSKNASCIMENTO->setText(dataVazia);
}

void FormularioContato::carregarListas(const QString &grupo)
{
    ui::PREENCHER_COMBO(CMBCARGO, QStringLiteral("ZTR_CARGO"), QStringLiteral("NOME_CARGO"));
    // Filling an empty combo box makes Qt select its first item; -1 undoes that, so no job title
    // appears chosen before the user picks one.
    CMBCARGO->setCurrentIndex(-1);
    ui::PREENCHER_COMBO_FILTRO_TEXTO(CMBCONTATO, QStringLiteral("SIS_RS_CONTATO_TIPO"), QStringLiteral("TIPO_CONTATO"),
                                     QStringLiteral("Ectato"), grupo);
    CMBCONTATO->setCurrentIndex(-1);
}

void FormularioContato::mostrarPaginas(bool fones, bool comunicacoes)
{
    TABCONTATO->setTabEnabled(0, true);
    TABCONTATO->setTabEnabled(1, fones);
    TABCONTATO->setTabEnabled(2, comunicacoes);
}

// Hiding a frame does not clear it: the birthday and job title code it holds are still read by
// dados().
void FormularioContato::mostrarPessoa(bool pessoa)
{
    FRADATANASC->setVisible(pessoa);
    FRACARGO->setVisible(pessoa);
}

// The hidden box keeps its text, so switching between the options loses nothing; verificar() and
// dados() read only the box of the checked option.
void FormularioContato::mostrarCelular()
{
    MSKCELULAR8->setVisible(OPT8->isChecked());
    MSKCELULAR9->setVisible(!OPT8->isChecked());
}

qint32 FormularioContato::contatoAtual() const
{
    // toInt gives 0 for text that is not a number, so both "NOVO" and an empty label mean no
    // contact.
    return LBLCODCTATO->text().toInt();
}

// Apart from the job title, a value missing from the record leaves its widget as it was. Call
// limpar() first, or boxes may keep the previous contact's data.
void FormularioContato::mostrarContato()
{
    const std::optional<ContatoLido> l = lerContato(contatoAtual());
    if (!l)
        return;
    if (l->NOME_CONTATO)
        TXTCONTATO->setText(*l->NOME_CONTATO);
    // A contact without a job title clears both the code and the list, so the two stay in step.
    if (!l->cCARGO) {
        LBLCODCARGO.clear();
        CMBCARGO->setCurrentIndex(-1);
    } else {
        LBLCODCARGO = *l->cCARGO;
        mostrarTexto(CMBCARGO, l->NOME_CARGO);
    }
    if (l->TIPO_CONTATO) {
        LBLCODCONTATO = l->IDtipoctato;
        mostrarTexto(CMBCONTATO, *l->TIPO_CONTATO);
    }
    if (l->FONE)
        MSKTELEFONE->setText(*l->FONE);
    if (l->CELULAR) {
        const QString &celular = *l->CELULAR;
        // The stored text keeps its dots, so length tells the formats apart: "1234.5678" has 9
        // characters and goes to the eight-digit box, while "9.1234.5678" has 11 and goes to the
        // other. The option is checked to match, because it decides which box is validated and
        // saved.
        const bool oito = celular.size() == 9;
        (oito ? MSKCELULAR8 : MSKCELULAR9)->setText(celular);
        (oito ? OPT8 : OPT9)->setChecked(true);
    }
    if (l->EMAIL)
        TXTEMAIL->setText(*l->EMAIL);
    if (l->DT_EM)
        LBLDTCADASTRO->setText(texto::FORMATAR_DATA(*l->DT_EM));
    if (l->DT_UCTO)
        LBLDTATUALIZA->setText(texto::FORMATAR_DATA(*l->DT_UCTO));
    if (l->DT_NIVER)
        MSKNASCIMENTO->setText(texto::FORMATAR_DATA(*l->DT_NIVER));
}

// Checks run in a fixed order and stop at the first failure. The contact type is judged by its
// stored code and the job title by the text shown in its list.
std::optional<ui::Inconsistencia> FormularioContato::verificar(bool funcionario)
{
    if (LBLCODCONTATO.isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O TIPO DE CONTATO"), nullptr, {}};
    if (TXTCONTATO->text().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O NOME DO CONTATO"), TXTCONTATO, {}};
    if (!funcionario && CMBCARGO->currentText().isEmpty())
        return ui::Inconsistencia{QStringLiteral("FAVOR INFORMAR O CARGO CONTATO"), CMBCARGO, {}};
    // The mobile box of the chosen option is the one saved, so it is the one that counts.
    const bool semCelular =
        OPT8->isChecked() ? MSKCELULAR8->texto() == fone8Vazio() : MSKCELULAR9->texto() == fone9Vazio();
    // One number is enough, landline or mobile. With OPT9 checked, a number left in MSKCELULAR8
    // does not count, and a blank landline then fails the check.
    if (MSKTELEFONE->texto() == fone8Vazio() && semCelular)
        return ui::Inconsistencia{QStringLiteral("POR FAVOR INFORME O TELEFONE/CELULAR - E EXIGIDO NO MINIMO UMAS DAS "
                                                 "INFORMAÇOES"),
                                  nullptr,
                                  {}};
    if (const std::optional<QString> erro = nascimentoInvalido(MSKNASCIMENTO->texto()))
        return ui::Inconsistencia{*erro, MSKNASCIMENTO, {}};
    return std::nullopt;
}

DadosContato FormularioContato::dados() const
{
    DadosContato d;
    d.nome = TXTCONTATO->text();
    d.idTipoContato = LBLCODCONTATO;
    d.cCargo = LBLCODCARGO;
    // A blank mask is turned into an empty string, so the underscores and dots are not passed on
    // as a phone number.
    d.fone = MSKTELEFONE->texto() == fone8Vazio() ? QString() : MSKTELEFONE->texto();
    const ui::CaixaMascara *celular = OPT8->isChecked() ? MSKCELULAR8 : MSKCELULAR9;
    const QString vazio = OPT8->isChecked() ? fone8Vazio() : fone9Vazio();
    d.celular = celular->texto() == vazio ? QString() : celular->texto();
    d.email = TXTEMAIL->text();
    // Blank or unreadable text becomes a null QDate without any error, which is why verificar()
    // has to run first.
    d.nascimento = texto::lerDataBrasil(MSKNASCIMENTO->texto()).value_or(QDate());
    return d;
}

void FormularioContato::CMBCARGO_Click()
{
    // With nothing selected there is no name to look up, and the code already held is kept.
    if (CMBCARGO->currentText().isEmpty())
        return;
    LBLCODCARGO = QString::number(db::OBTER_CODIGO(CMBCARGO->currentText(), QStringLiteral("ZTR_CARGO"),
                                                   QStringLiteral("NOME_CARGO"), QStringLiteral("cCARGO")));
}

void FormularioContato::CMBCONTATO_Click()
{
    if (CMBCONTATO->currentText().isEmpty())
        return;
    // The list holds only names, so the code is found by looking the name up in the same table
    // that filled the list.
    LBLCODCONTATO = QString::number(db::OBTER_CODIGO(CMBCONTATO->currentText(), QStringLiteral("SIS_RS_CONTATO_TIPO"),
                                                     QStringLiteral("TIPO_CONTATO"), QStringLiteral("IDtipoctato")));
}

void FormularioContato::TXTEMAIL_LostFocus()
{
    if (texto::CONSISTIR_EMAIL(TXTEMAIL->text()))
        return;
    ui::MSG(QStringLiteral("O EMAIL INFORMADO NÃO E VALIDO "), QString(), &tela_);
    TXTEMAIL->clear();
}

bool FormularioContato::eventFilter(QObject *objeto, QEvent *evento)
{
    // The address is checked only when the user leaves an enabled, visible box, so disabling the
    // frame or turning to another page brings up no message.
    if (objeto == TXTEMAIL && ui::eventos::deixadoPeloUsuario(evento) && FRACONTATOS->isEnabled() && TXTEMAIL->isVisible())
        tela_.guardar(proc::TXTEMAIL_LostFocus, QStringLiteral("TXTEMAIL_LostFocus"), [this] { TXTEMAIL_LostFocus(); });
    // The event is passed on to the base class, so the box still does its own focus handling.
    return QGroupBox::eventFilter(objeto, evento);
}

void FormularioContato::CARREGAR_GRIDFONE()
{
    tela_.guardar(proc::CARREGAR_GRIDFONE, QStringLiteral("CARREGAR_GRIDFONE"), [this] {
        // The headings are set before any early return, so a grid without a contact still has its
        // columns. The inner guard gives this step its own procedure number.
        tela_.guardar(proc::AJUSTAR_GRIDFONE, QStringLiteral("AJUSTAR_GRIDFONE"),
                      [this] { GRIDFONE->definirCabecalhos(cabecalhosFone()); });
        if (contatoAtual() == 0)
            return;
        std::vector<QStringList> linhas;
        for (const FoneLido &f : listarFones({true, QString::number(contatoAtual()), QString()}))
            linhas.push_back(linhaFone(f));
        if (linhas.empty())
            return;
        GRIDFONE->adicionarLinhas(linhas);
        // The last row added becomes the current one; the return on an empty list ensures there is
        // such a row.
        GRIDFONE->definirLinhaAtual(GRIDFONE->linhas() - 1);
    });
}

void FormularioContato::CARREGAR_GRIDCOM(const QString &crs)
{
    tela_.guardar(proc::CARREGAR_GRIDCOM, QStringLiteral("CARREGAR_GRIDCOM"), [this, &crs] {
        tela_.guardar(proc::AJUSTAR_GRIDCOM, QStringLiteral("AJUSTAR_GRIDCOM"),
                      [this] { GRIDCOM->definirCabecalhos(cabecalhosComunicacao()); });
        // Unlike the phones, the channels wait for a party: the general consult,
        // which has none, shows the heading row only.
        if (crs.isEmpty() || contatoAtual() == 0)
            return;
        std::vector<QStringList> linhas;
        for (const ComunicacaoLida &c : listarComunicacoes({true, QString::number(contatoAtual()), QString()}))
            linhas.push_back(linhaComunicacao(c));
        if (linhas.empty())
            return;
        GRIDCOM->adicionarLinhas(linhas);
        GRIDCOM->definirLinhaAtual(GRIDCOM->linhas() - 1);
    });
}

} // namespace arv::partes

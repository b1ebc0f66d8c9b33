/*
 * Lets the user pick what a party search goes by and starts the phone and document searches.
 * Choosing an option hides the search frames, has the search drop its list and any query under
 * way, and shows the frame that belongs to the option. Enter in a box then checks that it is
 * filled, asks the screen to empty its party and passes column and value to the search. The
 * checked radio button and the text of the document list are the only record of the choice; column
 * and value are worked out from them on demand. Handlers run through one guard helper that tags
 * them with the screen's procedure numbers.
 */
#include "parties/opcoes_pesquisa_partes.h"

#include "core/ui/caixa_mascara.h"
#include "core/ui/eventos.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/grade.h"
#include "core/ui/tela.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/quadro_busca.h"
#include "parties/pesquisa_partes.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

namespace arv::partes {

namespace kit = ui::kit;

// The search widget is used by the handlers without a check, so it must be given and must outlive
// this group.
OpcoesPesquisaPartes::OpcoesPesquisaPartes(PesquisaPartes *pesquisa, QWidget *pai)
    : QGroupBox(QStringLiteral("OPÇOES  CONSUTA"), pai),
      OPTPESQ_NOME(kit::opcao(this, "OPTPESQ_NOME", QStringLiteral("NOME"))),
      OPTPESQFONE(kit::opcao(this, "OPTPESQFONE", QStringLiteral("FONE"))),
      OPTPESQ_DOCUMENTO(kit::opcao(this, "OPTPESQ_DOCUMENTO", QStringLiteral("DOCUMENTO"))),
      CMBTIPORAZAO(kit::lista(this, "CMBTIPORAZAO")),
      FRATELEFONE(kit::quadro(this, "FRATELEFONE")),
      CMBFONE(kit::lista(this, "CMBFONE")),
      MSKTEL(kit::caixaMascara(this, "MSKTEL", kMascaraFonePesquisa)),
      LBLMTEL(kit::legenda(this, QStringLiteral("INFORME O TELEFONE E TECLE ENTER"), "LBLMTEL")),
      FRADOC(kit::quadro(this, "FRADOC")),
      CMBDOC(kit::lista(this, "CMBDOC")),
      MSKCNPJ(kit::caixaMascara(this, "MSKCNPJ", ui::mascara::CNPJ)),
      MSKCPF(kit::caixaMascara(this, "MSKCPF", ui::mascara::CPF)),
      TXTDOC(kit::caixa(this, "TXTDOC")),
      LBLMDOC(kit::legenda(this, QStringLiteral("INFORME O DOCUMENTO"), "LBLMDOC")),
      pesquisa_(pesquisa)
{
    setObjectName(QStringLiteral("FRAOPCSTRAZAO"));
    OPTPESQ_NOME->setChecked(true);
    CMBFONE->setEditable(true); // shows "COMERCIAL" with no list entries

    auto *opcoes = new QHBoxLayout;
    opcoes->addWidget(OPTPESQ_NOME);
    opcoes->addWidget(OPTPESQFONE);
    opcoes->addWidget(OPTPESQ_DOCUMENTO);
    opcoes->addStretch(1);
    opcoes->addWidget(CMBTIPORAZAO);

    auto *fone = new QGridLayout(FRATELEFONE);
    fone->addWidget(LBLMTEL, 0, 0, 1, 2);
    fone->addWidget(CMBFONE, 1, 0);
    fone->addWidget(MSKTEL, 1, 1);
    auto *doc = new QGridLayout(FRADOC);
    doc->addWidget(LBLMDOC, 0, 0, 1, 2);
    doc->addWidget(CMBDOC, 1, 0);
    // The three document boxes share one cell of the grid; CMBDOC_Click leaves one of them
    // visible. Until it first runs all three are unhidden, which does not show because FRADOC
    // itself starts hidden.
    auto *caixas = new QHBoxLayout;
    caixas->addWidget(MSKCNPJ);
    caixas->addWidget(MSKCPF);
    caixas->addWidget(TXTDOC);
    doc->addLayout(caixas, 1, 1);
    // The kind list stays narrow; the box takes the width.
    doc->setColumnStretch(1, 1);
    fone->setColumnStretch(1, 1);

    auto *v = new QVBoxLayout(this);
    v->addLayout(opcoes);
    v->addWidget(FRATELEFONE);
    v->addWidget(FRADOC);
    // The name option is checked at the start and has no frame in this group, so both frames begin
    // hidden.
    FRATELEFONE->hide();
    FRADOC->hide();

    // Phone and document boxes take digits only; the RG and IE as typed digits too.
    ui::filtros::somenteDigitos(TXTDOC);
    TXTDOC->setMaxLength(20);
    ui::filtros::enterExecuta(MSKTEL, [this] { enter(proc_.teclaFone, "MSKTEL_KeyPress"); });
    ui::filtros::enterExecuta(MSKCPF, [this] { enter(proc_.teclaCpf, "MSKCPF_KeyPress"); });
    ui::filtros::enterExecuta(MSKCNPJ, [this] { enter(proc_.teclaCnpj, "MSKCNPJ_KeyPress"); });
    ui::filtros::enterExecuta(TXTDOC, [this] { enter(proc_.teclaDocumento, "TXTDOC_KeyPress"); });
    // Ahead of the rules above: an empty box that takes any first key.
    ui::eventos::regraTecla(TXTDOC, [this](QKeyEvent *k) {
        // Returning false leaves the key to the other rules. With the free entry on, an "M" typed
        // in the empty box is inserted here as it is; the next key finds text in the box, falls
        // through and must be a digit.
        if (!documentoLivreVazio_ || !TXTDOC->text().isEmpty())
            return false;
        const int t = ui::eventos::codigoTecla(k);
        // 13 is Enter: reporting it as handled keeps the empty box from reaching the search and
        // its message.
        if (t == 13)
            return true;
        // Control keys such as Backspace, and keys that carry no text, are not inserted and keep
        // their usual handling.
        if (t < 32 || k->text().isEmpty())
            return false;
        TXTDOC->insert(k->text());
        return true;
    });

    // clicked comes from the user and not from setChecked, so escolher can check the button again
    // without starting this handler a second time.
    connect(OPTPESQ_NOME, &QRadioButton::clicked, this,
            [this] { guardar(proc_.opcaoNome, "OPTPESQ_NOME_Click", [this] { escolher(Opcao::Nome); }); });
    connect(OPTPESQFONE, &QRadioButton::clicked, this,
            [this] { guardar(proc_.opcaoFone, "OPTPESQFONE_Click", [this] { escolher(Opcao::Fone); }); });
    connect(OPTPESQ_DOCUMENTO, &QRadioButton::clicked, this, [this] {
        guardar(proc_.opcaoDocumento, "OPTPESQ_DOCUMENTO_Click", [this] { escolher(Opcao::Documento); });
    });
    // activated is likewise not emitted by setCurrentIndex, which is why SELECIONAR_OPCAO_PESQUISA
    // calls the handler itself after presetting the kind.
    connect(CMBDOC, &QComboBox::activated, this,
            [this] { guardar(proc_.tipoDocumento, "CMBDOC_Click", [this] { CMBDOC_Click(); }); });
}

void OpcoesPesquisaPartes::vincular(ui::Tela *tela, const ProcedimentosOpcoes &procedimentos)
{
    // The connected handlers read both members when they run, so binding after construction also
    // covers the connections already made.
    tela_ = tela;
    proc_ = procedimentos;
}

void OpcoesPesquisaPartes::guardar(int procedimento, const char *nome, const std::function<void()> &corpo)
{
    // Without a screen, or with -1, the body runs bare and its exceptions go to whatever guard
    // surrounds the call. With selecionar numbered and tipoFone left at -1, an error in
    // CMBFONE_Click reaches the guard of SELECIONAR_OPCAO_PESQUISA.
    if (tela_ && procedimento >= 0)
        tela_->guardar(procedimento, QString::fromLatin1(nome), corpo);
    else
        corpo();
}

OpcoesPesquisaPartes::Opcao OpcoesPesquisaPartes::opcao() const
{
    if (OPTPESQFONE->isChecked())
        return Opcao::Fone;
    if (OPTPESQ_DOCUMENTO->isChecked())
        return Opcao::Documento;
    return Opcao::Nome;
}

void OpcoesPesquisaPartes::escolher(Opcao opcao)
{
    switch (opcao) {
    case Opcao::Nome: OPTPESQ_NOME->setChecked(true); break;
    case Opcao::Fone: OPTPESQFONE->setChecked(true); break;
    case Opcao::Documento: OPTPESQ_DOCUMENTO->setChecked(true); break;
    }
    // setChecked emits no clicked, so the frames have to be switched by this direct call.
    SELECIONAR_OPCAO_PESQUISA();
}

void OpcoesPesquisaPartes::SELECIONAR_OPCAO_PESQUISA()
{
    guardar(proc_.selecionar, "SELECIONAR_OPCAO_PESQUISA", [this] {
        show();
        // All search frames are hidden first and the switch below shows one again, so no frame of
        // the former option stays behind. The grid is shared by the three options and stays
        // visible.
        FRADOC->hide();
        pesquisa_->FRAGRID->hide();
        FRATELEFONE->hide();
        pesquisa_->GRIDDADOS->show();
        // This also gives up a search still waiting or running, so its rows cannot land in the
        // list of the new option.
        pesquisa_->AJUSTAR_GRIDSELRAZAO();
        switch (opcao()) {
        case Opcao::Nome: pesquisa_->FRAGRID->show(); break;
        case Opcao::Fone:
            FRATELEFONE->show();
            CMBFONE->setEnabled(true);
            // Setting the text emits no activated, so the handler is called directly afterwards.
            // The list ends up disabled, which keeps the user from changing "COMERCIAL".
            CMBFONE->setEditText(QStringLiteral("COMERCIAL"));
            guardar(proc_.tipoFone, "CMBFONE_Click", [this] { CMBFONE_Click(); });
            CMBFONE->setEnabled(false);
            break;
        case Opcao::Documento:
            // Cleared before filling, or choosing the option again would add the four kinds a
            // second time.
            CMBDOC->clear();
            CMBDOC->addItems({QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("RG"), QStringLiteral("IE")});
            // Index 1 of the four entries is "CPF", the kind a document search starts with.
            CMBDOC->setCurrentIndex(1);
            // Runs while FRADOC is still hidden, so the box for the kind is already in place when
            // the frame appears.
            guardar(proc_.tipoDocumento, "CMBDOC_Click", [this] { CMBDOC_Click(); });
            FRADOC->show();
            break;
        }
    });
}

void OpcoesPesquisaPartes::CMBFONE_Click()
{
    if (CMBFONE->currentText().isEmpty())
        return;
    // Puts the blank mask back, which discards a number typed earlier.
    MSKTEL->setText(kMascaraFonePesquisa.toString());
    MSKTEL->setCursorPosition(0);
    pesquisa_->AJUSTAR_GRIDSELRAZAO();
    LBLMTEL->setText(QStringLiteral("INFORME O FONE COMERCIAL E TECLE ENTER"));
    MSKTEL->setFocus();
}

void OpcoesPesquisaPartes::CMBDOC_Click()
{
    const QString tipo = CMBDOC->currentText();
    if (tipo.isEmpty())
        return;
    MSKCNPJ->hide();
    MSKCPF->hide();
    TXTDOC->hide();
    // Reached on entering the document option too, since that path runs this handler, so the
    // screen's party is emptied at once there. The phone option leaves it until Enter.
    Q_EMIT limparParte();
    if (tipo == u"CNPJ") {
        LBLMDOC->setText(QStringLiteral("INFORME O CNPJ E TECLE ENTER"));
        MSKCNPJ->show();
        MSKCNPJ->setText(ui::mascara::CNPJ.toString());
        MSKCNPJ->setCursorPosition(0);
        MSKCNPJ->setFocus();
    } else if (tipo == u"CPF") {
        LBLMDOC->setText(QStringLiteral("INFORME O CPF E TECLE ENTER"));
        MSKCPF->show();
        MSKCPF->setEnabled(true);
        MSKCPF->setText(ui::mascara::CPF.toString());
        MSKCPF->setCursorPosition(0);
        // Its frame may still be hidden: the box heads the tab order, unfocused.
        ui::primeiroNaTabulacao(MSKCPF);
    } else {
        LBLMDOC->setText(tipo == u"RG" ? QStringLiteral("INFORME O RG E TECLE ENTER")
                                       : QStringLiteral("INFORME O IE E TECLE ENTER"));
        TXTDOC->show();
        TXTDOC->clear();
        TXTDOC->setFocus();
    }
}

CampoPartes OpcoesPesquisaPartes::campo() const
{
    if (opcao() == Opcao::Fone)
        return CampoPartes::Telefone;
    // The fallback to Cpf covers a document list whose text gives no column, and matches the kind
    // preset when the option opens.
    if (opcao() == Opcao::Documento)
        return campoDoDocumento(CMBDOC->currentText()).value_or(CampoPartes::Cpf);
    return CampoPartes::Nome;
}

QString OpcoesPesquisaPartes::valor() const
{
    // The box is picked from campo(), so value and column come from the same choice. RG and IE
    // share one box. The name option gives an empty string, because its text is held by the
    // search's own frame.
    switch (campo()) {
    case CampoPartes::Telefone: return MSKTEL->texto();
    case CampoPartes::Cnpj: return MSKCNPJ->texto();
    case CampoPartes::Cpf: return MSKCPF->texto();
    case CampoPartes::Rg:
    case CampoPartes::Ie: return TXTDOC->text();
    case CampoPartes::Nome: break;
    }
    return QString();
}

bool OpcoesPesquisaPartes::CONSISTE_CADASTRO()
{
    bool passou = true;
    // The guard takes a body without a result, so the outcome leaves through the captured passou.
    guardar(proc_.consisteCadastro, "CONSISTE_CADASTRO", [this, &passou] {
        QString texto;
        QWidget *foco = nullptr;
        switch (campo()) {
        case CampoPartes::Telefone:
            if (MSKTEL->vazia()) {
                texto = QStringLiteral("FAVOR INFORMAR O NUMERO DO TELEFONE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA "
                                       "ACESSO AO CADASTRO");
                foco = MSKTEL;
            }
            break;
        case CampoPartes::Cpf:
            if (MSKCPF->vazia()) {
                texto = QStringLiteral(
                    "FAVOR INFORMAR O NUMERO DO CPF OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
                foco = MSKCPF;
            }
            break;
        case CampoPartes::Cnpj:
            if (MSKCNPJ->vazia()) {
                texto = QStringLiteral(
                    "FAVOR INFORMAR O NUMERO DO CNPJ OU UTILIZE O BOTAO AZUL DO CLIENTE PARA ACESSO AO CADASTRO");
                foco = MSKCNPJ;
            }
            break;
        case CampoPartes::Rg:
        case CampoPartes::Ie:
            if (TXTDOC->text().isEmpty()) {
                // RG and IE share TXTDOC, so the column has to be asked again to name the right
                // document in the message.
                texto = campo() == CampoPartes::Rg
                            ? QStringLiteral("FAVOR INFORMAR O NUMERO DO RG OU UTILIZE O BOTAO AZUL DO CLIENTE PARA "
                                             "ACESSO AO CADASTRO")
                            : QStringLiteral("FAVOR INFORMAR O NUMERO DA IE OU UTILIZE O BOTAO AZUL DO CLIENTE PARA "
                                             "ACESSO AO CADASTRO");
                TXTDOC->clear();
                foco = TXTDOC;
            }
            break;
        // The name option has no box here to check and passes.
        case CampoPartes::Nome: break;
        }
        if (!texto.isEmpty()) {
            ui::MSG(texto, QString(), window());
            if (foco)
                foco->setFocus();
            passou = false;
        }
    });
    return passou;
}

void OpcoesPesquisaPartes::enter(int procedimento, const char *nome)
{
    guardar(procedimento, nome, [this] {
        // The check comes before the signal: an empty box leaves the party on the screen
        // untouched. The signal comes before the search, so the old party is not cleared after new
        // results arrive.
        if (!CONSISTE_CADASTRO())
            return;
        Q_EMIT limparParte();
        pesquisa_->pesquisarPor(campo(), valor());
    });
}

} // namespace arv::partes

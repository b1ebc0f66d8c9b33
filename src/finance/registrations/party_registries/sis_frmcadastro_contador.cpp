#include "finance/registrations/party_registries/sis_frmcadastro_contador.h"

#include "core/text/datas.h"
#include "core/text/documentos.h"
#include "core/ui/caixa_mascara.h"
#include "core/ui/filtros_tecla.h"
#include "core/ui/kit.h"
#include "core/ui/mensagens.h"
#include "core/ui/navegador.h"
#include "core/ui/validacao.h"

#include <algorithm>

#include <QComboBox>
#include <QPushButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace arv::cadastros {

namespace kit = ui::kit;

namespace {
const QString kInclusao = QStringLiteral("IRS11-CADASTRAR CONTABILIDADE");
const QString kManutencao = QStringLiteral("ERS11-MANUTENÇÃO CONTABILIDADE");
const QString kPessoa = QStringLiteral("PESSOA JURIDICA");
} // namespace

partes::DescritorCadastro SIS_FRMCADASTRO_CONTADOR::descritor()
{
    partes::DescritorCadastro d =
        partes::descritorDoTipo(QStringLiteral("CADASTRO CONTADOR"), QStringLiteral("CADASTRO DO CONTADOR"), 91, 11, 29,
                                42, 55);
    d.nomeEmail = "TXTEMail";
    d.ajudaSemTopico = true;
    d.registro.temFantasiaIe = false;
    d.registro.temContador = true;
    d.codigoNoQuadro = true;
    d.registro.emissaoNula = true;
    d.registro.soLinhaViva = true;
    d.registro.tipoSoNaInclusao = true;
    d.legendaTipo.clear();
    d.legendaNome = QStringLiteral("RAZAO SOCIAL DO ESCRITORIO - 60 caracteres");
    d.textoAjuda = partes::textoAjudaRegistro(d.legenda, QStringLiteral("DO CONTADOR"), true);
    d.textoMsgCad = partes::textoAposCadastro(QStringLiteral("DO CONTADOR"));
    d.perguntaExclusao = QStringLiteral("DESEJA REALMENTE EXCLUIR ESTE CONTADOR DO CADASTRO ?");
    d.mensagemFaxRepetido =
        QStringLiteral("O NUMERO DO FAX INFORMADO JA EXISTE NO CADASTRO PARA OUTRA CONTABILIDADE");
    // The register has no state registration to search by.
    d.criterios = {QStringLiteral("CEP"), QStringLiteral("CNPJ"), QStringLiteral("CPF"), QStringLiteral("CODIGO"),
                   QStringLiteral("FONE")};
    d.curingasNaPesquisa = true;
    d.pesquisaSemLimite = true;
    d.sairNaAlteracao = true;
    // The page a check brought to the front stays while the screen is open.
    d.primeiraPaginaNaInclusao = false;
    // The action, the search kind, the order and the criterion are picked, never typed.
    d.listasSemDigitacao = {QStringLiteral("CMBSEL"), QStringLiteral("CMBOPCAO"), QStringLiteral("CMBORDENAR"),
                            QStringLiteral("CMBSELPESQUISA")};
    d.pesquisarPelaOpcao = true;
    // A postal code typed and not looked up is looked up by the search itself:
    // left without a key it would list every party.
    d.cepSoComCodigo = true;
    d.cepVazioNaoLocalizado = true;
    d.cepFaltando = QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ESCRITORIO DE CONTABILIDADE !");
    d.contatoNaInclusao = false;
    // The channel list keeps a fifth column, without heading and never filled.
    d.comunicacaoComColunaVazia = true;
    // The phone and channel lists keep their key column in view.
    d.fonesColunaFixa = true;
    // The e-mail is typed in small letters and not checked on leaving it.
    d.caixasMinusculas = {QStringLiteral("TXTEMail")};
    // The office's contact, e-mail and site boxes refuse no character.
    d.caixasComVirgula = {QStringLiteral("TXTCONTATOPRINCIPAL"), QStringLiteral("TXTEMail"), QStringLiteral("TXTSITE")};
    d.confereEmailAoSair = false;
    // No pop-up menu on this screen.
    d.nomeGravar = QStringLiteral("GRAVAR_SIS_RS_CONTABILIDADE");
    // The contact button and list and the CNPJ search key are recorded under the
    // names the error registry knows.
    d.nomesRegistrados = {{QStringLiteral("BTCONTATO_Click"), QStringLiteral("BTCONTATO_Click ")},
                          {QStringLiteral("CARREGAR_GRIDCONTATO"), QStringLiteral("CARREGA_GRIDCONTATO")},
                          {QStringLiteral("MSKCNPJ_PESQUISA_KeyPress"), QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}};
    auto &p = d.proc;
    p.numerarPartida();
    p.CMBSEL_Click = 9;
    p.BTCEP_Click = 9;
    p.CMBOPCAO_Click = 10;
    p.BTCOMUNICACAO_Click = 10;
    p.BTCONTATO_Click = 11;
    p.MOSTRAR_DADOS = 12;
    p.BTTELEFONE_Click = 17;
    p.CMBCOMPLEMENTO_Click = 18;
    p.CMBSELPESQUISA_Click = 26;
    p.GRIDDADOS_Click = 27;
    p.MSKCEP_KeyPress = 28;
    p.MSKCEP_PESQUISA_KeyPress = 34;
    p.TXTOPCAO_KeyPress = 31;
    p.MSKFONE_PESQUISA_KeyPress = 62;
    p.MSKCNPJ_PESQUISA_KeyPress = 63;
    p.MSKCPF_PESQUISA_KeyPress = 64;
    p.MSKFAX_LostFocus = 36;
    p.MSKTELEFONE_LostFocus = 38;
    p.OPTFIM_Click = 39;
    p.OPTQQPARTE_Click = 40;
    p.OPTCOMECA_Click = 41;
    p.LBLMNOMEPRODUTO_Click = 33;
    p.LBLLIMPARPESQUISA_Click = 42;
    p.MSKCNPJ_LostFocus = 47;
    p.CARREGAR_GRIDCONTATO = 50;
    p.MOSTRAR_CEP = 51;
    p.CARREGAR_GRIDCOM = 53;
    p.CARREGAR_GRIDFONE = 55;
    p.AJUSTAR_GRIDCOM = 52;
    p.AJUSTAR_GRIDFONE = 54;
    p.GRAVAR = 58;
    p.TXTPESQUISA_Change = 59;
    p.TXTPESQUISA_KeyPress = 60;
    p.AJUSTAR_GRIDDADOS = 2;
    p.CARREGAR_GRIDDADOS = 3;
    p.BTPESQUISAR_Click = 13;
    p.AJUSTAR_GRIDCONTATO = 49;
    p.numerarBotoes(true);
    d.teclasComEtiqueta = {{QStringLiteral("CMBSEL"), {11, QStringLiteral("CMBSEL_KeyPress")}},
                           {QStringLiteral("CMBOPCAO"), {19, QStringLiteral("CMBOPCAO_KeyPress")}},
                           {QStringLiteral("CMBORDENAR"), {20, QStringLiteral("CMBORDENAR_KeyPress")}},
                           {QStringLiteral("CMBSELPESQUISA"), {25, QStringLiteral("CMBSELPESQUISA_KeyPress")}},
                           {QStringLiteral("TXTOPCAO"), {31, QStringLiteral("TXTOPCAO_KeyPress")}},
                           {QStringLiteral("MSKCNPJ_PESQUISA"), {63, QStringLiteral("MSKCNPJ_PESQUISA_KeyPress ")}},
                           {QStringLiteral("MSKCPF_PESQUISA"), {64, QStringLiteral("MSKCPF_PESQUISA_KeyPress")}},
                           {QStringLiteral("MSKFONE_PESQUISA"), {62, QStringLiteral("MSKFONE_PESQUISA_KeyPress")}}};
    using P = partes::DescritorCadastro::Procedimentos;
    p.semNumero({&P::TXTEMAIL_LostFocus, &P::TXTIE_LostFocus, &P::OPTIE_Click, &P::OPTISENTO_Click,
                 &P::CMBTIPO_RS_Click, &P::CMBESPECIE_RS_Click, &P::CMBBANCO_Click, &P::MNU_FRMCACCLI_CEP_Click});
    // The accountant's lists are captioned in small letters, and their buttons tell what they open.
    d.abasContato = {QStringLiteral("Contatos"), QStringLiteral("Telefone"), QStringLiteral("Outros Meios de Comunicação")};
    d.dicaContato = QStringLiteral("PERMITE O ACESSO AO CADASTRO DE CONTATOS");
    d.dicaTelefone = QStringLiteral("PERMITE CADASTRAR NOVOS TELEFONES PARA A RAZAO SOCIAL");
    d.dicaComunicacao = QStringLiteral("PERMITE CADASTRAR MOVOS MEIOS DE COMUNICAÇÃO DA RAZAO SOCIAL");
    return d;
}

SIS_FRMCADASTRO_CONTADOR::SIS_FRMCADASTRO_CONTADOR(const db::Sessao &sessao, QWidget *pai)
    : partes::CadastroRazao(descritor(), sessao, pai)
{
    TXTCONTADOR = kit::caixa(FRACLIENTE, "TXTCONTADOR", {.maximo = 40});
    TXTCRC = kit::caixa(FRACLIENTE, "TXTCRC", {.maximo = 20});
    MSKCPF = kit::caixaMascara(FRACLIENTE, "MSKCPF", ui::mascara::CPF);
    auto *acesso = kit::quadro(FRACLIENTE, "FRAACESSO", QStringLiteral("ACESSO RESTRITO"));
    TXTLOGIN = kit::caixa(acesso, "TXTLOGIN", {.maximo = 30});
    TXTSENHA = kit::caixa(acesso, "TXTSENHA", {.maximo = 20});
    TXTSENHA->setEchoMode(QLineEdit::Password);
    {
        auto *h = new QHBoxLayout(acesso);
        h->addWidget(kit::legenda(acesso, QStringLiteral("LOGIN")));
        h->addWidget(TXTLOGIN);
        h->addWidget(kit::legenda(acesso, QStringLiteral("SENHA")));
        h->addWidget(TXTSENHA);
    }
    auto *g = qobject_cast<QGridLayout *>(FRACLIENTE->layout());
    int linha = g->rowCount();
    g->setRowStretch(linha - 1, 0);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("RAZAO SOCIAL DO CONTADOR -40 caracteres")), linha++, 0, 1, 4);
    g->addWidget(TXTCONTADOR, linha++, 0, 1, 3);
    g->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CPF")), linha, 0);
    g->addWidget(MSKCPF, linha, 1);
    {
        auto *h = new QHBoxLayout;
        h->addWidget(kit::legenda(FRACLIENTE, QStringLiteral("CRC")));
        h->addWidget(TXTCRC);
        h->addStretch(1);
        g->addLayout(h, linha++, 2, 1, 2);
    }
    g->addWidget(acesso, linha++, 0, 1, 4);
    g->setRowStretch(linha, 1);

    // Key rules: the office's name goes on to the accountant; CRC and CPF take digits.
    for (QLineEdit *c : {TXTCONTADOR, TXTCRC, TXTLOGIN, TXTSENHA})
        ui::filtros::maiusculas(c);
    ui::filtros::enterExecuta(TXTNOMECLIENTE, [this] { TXTCONTADOR->setFocus(); });
    ui::filtros::somenteDigitos(TXTCRC);
    ui::filtros::somenteDigitos(MSKCPF);
    ui::filtros::enterExecuta(MSKCPF, [this] { MSKCNPJ->setFocus(); });
    // The office has no state registration: Enter in the CNPJ goes on to the CRC,
    // the next box of the tab order.
    ui::filtros::enterExecuta(MSKCNPJ, [this] { TXTCRC->setFocus(Qt::TabFocusReason); });
    aoSair(MSKCPF, 44, QStringLiteral("MSKCPF_LostFocus"), [this] { MSKCPF_LostFocus(); });
    // The address number and complement, the contact and the site take any
    // character and Enter moves nowhere; the e-mail only lowers its letters.
    for (QLineEdit *c : {ENDERECO->TXTNUMERO, ENDERECO->TXTCOMPLEMENTO, TXTCONTATOPRINCIPAL, TXTSITE}) {
        ui::filtros::semRegras(c);
        ui::filtros::maiusculas(c);
    }
    ui::filtros::semRegras(TXTEMAIL);
    ui::filtros::minusculas(TXTEMAIL);
    setTabOrder(TXTNOMECLIENTE, TXTCONTADOR);
    setTabOrder(TXTCONTADOR, MSKCPF);
    setTabOrder(MSKCPF, MSKCNPJ);
    setTabOrder(MSKCNPJ, TXTCRC);
    MSKCPF->setText(ui::mascara::CPF.toString());
    // After a street's postal code a new office's number is typed next.
    ENDERECO->definirTipoDeRua(1);
    // Picking a complement kind starts its text afresh.
    partes::BlocoEndereco::Regras regras;
    regras.escolhaEsvaziaComplemento = true;
    ENDERECO->definirRegras(regras);
    ENDERECO->BTCEP->setToolTip(QStringLiteral("CEP-CODIGO DO ENDEREÇAMENTO POSTAL"));
    TXTEMAIL->setMaxLength(50);
}

void SIS_FRMCADASTRO_CONTADOR::MSKCPF_LostFocus()
{
    conferirCpf(MSKCPF);
}

QString SIS_FRMCADASTRO_CONTADOR::nomeParteContato() const
{
    return TXTCONTADOR->text();
}

void SIS_FRMCADASTRO_CONTADOR::LIMPAR_CAMPOS()
{
    // The office's reset: the code shown stays. A new office starts without an
    // address, and without the name, accountant and contact of the one shown
    // or saved before, which a save would store with it.
    CMBSEL->setCurrentIndex(-1);
    CMBOPCAO->setCurrentIndex(-1);
    for (QLineEdit *c : {TXTOPCAO, TXTEMAIL, TXTSITE, TXTLOGIN, TXTSENHA, TXTCRC, TXTNOMECLIENTE, TXTCONTADOR,
                         TXTCONTATOPRINCIPAL})
        c->clear();
    ENDERECO->limpar();
    LblDtCadastro->clear();
    LblDtAtualizacao->clear();
    MSKTELEFONE->setText(ui::mascara::FONE.toString());
    MSKFAX->setText(ui::mascara::FONE.toString());
    MSKCNPJ->setText(ui::mascara::CNPJ.toString());
    MSKCPF->setText(ui::mascara::CPF.toString());
}

std::optional<ui::Inconsistencia> SIS_FRMCADASTRO_CONTADOR::CONSISTE()
{
    const QString acao = CMBSEL->currentText();
    if (acao != kInclusao && acao != kManutencao)
        return std::nullopt;
    if (TXTNOMECLIENTE->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do ESCRITORIO DE CONTABILIDADE !"), TXTNOMECLIENTE, 0);
    if (TXTCONTADOR->text().isEmpty())
        return falha(QStringLiteral("É Obrigatório Informar o Nome do CONTADOR !"), TXTCONTADOR, 0);
    if (auto f = consisteCnpj())
        return f;
    if (auto f = consisteCpf())
        return f;
    // Pasted text passes the key rule by: a CRC holding anything but digits is none.
    const QString crc = TXTCRC->text();
    if (crc.isEmpty() || !std::all_of(crc.cbegin(), crc.cend(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
        return recusaNosDados(QStringLiteral("POR FAVOR INFORMAR O NUMERO DO CRC DO CONTADOR RESPONSAVEL"), TXTCRC);
    if (auto f = consistirEndereco(
            QStringLiteral("É OBRIGATORIO INFORMAR O CEP DO ESCRITORIO DE CONTABILIDADE !"),
            QStringLiteral("É Obrigatório Informar O NUMERO DO ENDEREÇO DO ESCRITORIO DE CONTABILIDADE !"), -1))
        return f;
    if (acao == kManutencao)
        return std::nullopt;
    // A new office: its CNPJ in no other row. The save tests it again under its lock.
    if (!documentoLivre(kPessoa, MSKCNPJ->text(), QStringLiteral("0")))
        return recusaNosDados(QString(), MSKCNPJ);
    return std::nullopt;
}

partes::DadosRazao SIS_FRMCADASTRO_CONTADOR::dadosDaTela() const
{
    partes::DadosRazao d = CadastroRazao::dadosDaTela();
    d.NOME_CONTADOR = TXTCONTADOR->text();
    d.CPF = MSKCPF->text();
    d.CRC = TXTCRC->text();
    return d;
}

void SIS_FRMCADASTRO_CONTADOR::mostrarProprios(const partes::RazaoLida &r)
{
    // The office's type is the screen's, whatever the row holds: the lists read it.
    LBLIDtRS = QString::number(D.idtRS);
    TXTCONTADOR->setText(r.d.NOME_CONTADOR);
    TXTCRC->setText(r.d.CRC);
    MSKCPF->setText(r.d.CPF.isEmpty() ? ui::mascara::CPF.toString() : r.d.CPF);
    const std::optional<QDate> emissao = texto::lerDataBanco(r.DT_EM);
    LblDtCadastro->setText(emissao ? texto::FORMATAR_DATA(*emissao) : QString());
    LblDtAtualizacao->clear();
}

std::optional<partes::CadastroRazao::DocumentoDaTela> SIS_FRMCADASTRO_CONTADOR::documentoUnico() const
{
    return DocumentoDaTela{{11, kPessoa, MSKCNPJ->text()}, MSKCNPJ};
}

void abrirSisFrmCadastroContador(const db::Sessao &sessao, QWidget *pai)
{
    auto *tela = new SIS_FRMCADASTRO_CONTADOR(sessao, pai);
    tela->setAttribute(Qt::WA_DeleteOnClose);
    ui::Navegador::atual().abrirModal(tela);
}

} // namespace arv::cadastros
